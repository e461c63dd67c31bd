/*
 * Turns journal entries and done marks into JSON lines and back, and checks that nothing is lost
 * on the way. anEdit() is the shared sample: the round trip compares it whole, and the refusal
 * test spoils one part of its JSON at a time. The tests address its steps by position. The last
 * test keeps the two kinds of line apart, so that neither reads as the other.
 */
#include "journal/journal_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "journal/journal_line.h"

namespace kv {
namespace {

// Holds zero bytes, quotes, line ends and bytes above 127, which a JSON text cannot all carry as
// they are. The counter is an int because one of 8 bits could not reach 256.
std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

JournalEntry anEdit() {
    JournalEntry entry;
    entry.id = 48211;
    entry.time = "2026-12-22T10:15:02-06:00";
    entry.user = "clerk";
    entry.terminal = "pts/3";
    entry.action = "edit";
    entry.permit = 1234;
    entry.changes = {{"constructionValue", "625000", "640000"}};
    entry.locks = {claimLock(1234), historyLock(1234), *fileLock("INSPCALL.FIL")};
    // A record must stay 512 bytes long. Both replacements put in as many characters as they take
    // out, 6 for 6, so the length does not change.
    std::string before(512, ' ');
    before.replace(0, 6, "~01234");
    std::string after = before;
    after.replace(83, 6, "640000");
    // The order matters: the tests below name steps by number, such as 3 for the removed lines and
    // 7 for the appended bytes. Add new steps at the end. ReplaceFile is there twice, once with
    // the check value of an old file and once without one.
    entry.steps = {
        PutSlot{"BUILDING.DBF", 235, before, after},
        RaiseHighestNumber{"HINUM.SAV", 1235},
        AppendLines{"inspect.fil\\01234", 512, {"\"01234122226*\",\"Inspection call. \"", "x"}},
        RemoveLines{"schedule.fil", 300, 0x1234abcd, {"\"12-22-2026\",\"01234122026*\",\"a\""}},
        RemoveFile{"inspect.fil\\01234", everyByte()},
        ReplaceFile{"KIVARO61.cfg", 0x0badf00d, everyByte()},
        ReplaceFile{"KIVARO61.BAK", std::nullopt, "1000\r\n"},
        AppendBytes{"REPAIRED.DBF", 1024, everyByte() + everyByte()},
    };
    return entry;
}

// Steps are compared through their JSON, so a member the JSON left out would go unnoticed here.
// The round trip test therefore also looks at single members of the steps directly.
void expectSame(const JournalEntry& a, const JournalEntry& b) {
    EXPECT_EQ(entryJson(a), entryJson(b));
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.permit, b.permit);
    EXPECT_EQ(a.changes, b.changes);
    EXPECT_EQ(a.locks, b.locks);
    // Ends only this function when it fails, not the test that called it, but it keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(a.steps.size(), b.steps.size());
    for (std::size_t i = 0; i < a.steps.size(); ++i)
        EXPECT_EQ(stepJson(a.steps[i]), stepJson(b.steps[i]));
}

TEST(JournalEntry, AnEntryComesBackFromItsLine) {
    const JournalEntry entry = anEdit();
    const std::string line = journalLine(entryJson(entry));
    // The parser takes a line without its end, so the two characters \r\n are cut off first.
    const std::optional<JournalJson> record = parseJournalLine(line.substr(0, line.size() - 2));
    ASSERT_TRUE(record);
    const std::optional<JournalEntry> back = entryFromJson(*record);
    ASSERT_TRUE(back);
    expectSame(*back, entry);
    const auto& put = std::get<PutSlot>(back->steps[0]);
    EXPECT_EQ(put.after.substr(83, 6), "640000");
    EXPECT_EQ(std::get<RemoveFile>(back->steps[4]).text, everyByte());
    EXPECT_EQ(std::get<RemoveLines>(back->steps[3]).check, 0x1234abcdu);
    EXPECT_EQ(std::get<ReplaceFile>(back->steps[5]).before, 0x0badf00du);
    EXPECT_EQ(std::get<ReplaceFile>(back->steps[5]).text, everyByte());
    // A file that did not exist comes back as no value, not as a check value of 0.
    EXPECT_EQ(std::get<ReplaceFile>(back->steps[6]).before, std::nullopt);
    EXPECT_EQ(std::get<AppendBytes>(back->steps[7]).bytes, everyByte() + everyByte());
    EXPECT_EQ(std::get<AppendBytes>(back->steps[7]).offset, 1024u);
}

TEST(JournalEntry, TheLineReadsAsTheChangeDid) {
    JournalEntry entry = anEdit();
    entry.locks = {claimLock(1234)};
    std::string before(512, ' ');
    before.replace(0, 6, "~01234");
    std::string after = before;
    after.replace(83, 6, "640000");
    entry.steps = {PutSlot{"BUILDING.DBF", 235, before, after}};
    // Nine characters stand before the JSON on each line; they are skipped here and in the done
    // mark test.
    const std::string json = journalLine(entryJson(entry)).substr(9);
    // The text is compared as it stands, so the order of the members counts too. The lock is
    // written with five digits, "claim 01234". The slot follows as plain text with its blanks, and
    // the comparison stops after the first of them.
    const std::string start =
        "{\"id\":48211,\"time\":\"2026-12-22T10:15:02-06:00\",\"user\":\"clerk\","
        "\"terminal\":\"pts/3\",\"action\":\"edit\",\"permit\":1234,\"changes\":[{\"field\":"
        "\"constructionValue\",\"old\":\"625000\",\"new\":\"640000\"}],\"locks\":[\"claim "
        "01234\"],\"steps\":[{\"step\":\"put slot\",\"file\":\"BUILDING.DBF\",\"slot\":235,"
        "\"before\":\"~01234 ";
    EXPECT_EQ(json.substr(0, start.size()), start);
}

TEST(JournalEntry, ASlotNeverWrittenIsAnEmptyText) {
    JournalEntry entry = anEdit();
    // 512 zero bytes are written as an empty text, and reading fills the empty text up to 512 zero
    // bytes again. A slot past the end of the file thus costs no room in the journal.
    entry.steps = {PutSlot{"BUILDING.DBF", 1, std::string(512, '\0'), std::string(512, 'x')}};
    const JournalJson json = entryJson(entry);
    EXPECT_EQ(json["steps"][0]["before"], "");
    const std::optional<JournalEntry> back = entryFromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::get<PutSlot>(back->steps[0]).before, std::string(512, '\0'));
}

TEST(JournalEntry, AnEntryWithoutAPermitHasNull) {
    JournalEntry entry = anEdit();
    entry.action = "due pass";
    entry.permit.reset();
    const JournalJson json = entryJson(entry);
    // The member is still there with the value null. Leaving it out altogether is refused, as the
    // "no permit member" case below shows.
    EXPECT_TRUE(json["permit"].is_null());
    const std::optional<JournalEntry> back = entryFromJson(json);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->permit);
}

TEST(JournalEntry, AnEntryOfAShapeNotKnownIsRefused) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*spoil)(JournalJson&);
    };
    // Each case spoils one thing and addresses it by its place in anEdit(). The permit 5000000000
    // is above 2147483647, the most 32 bits with a sign can hold. "claim 1234" is refused because
    // the number lacks its leading zero, and "1234abc" because a check value has 8 digits. The
    // text of 513 characters is one longer than a slot.
    const Case cases[] = {
        {"no id", [](JournalJson& j) { j.erase("id"); }},
        {"a negative id", [](JournalJson& j) { j["id"] = -1; }},
        {"a text for the id", [](JournalJson& j) { j["id"] = "48211"; }},
        {"no time", [](JournalJson& j) { j.erase("time"); }},
        {"no user", [](JournalJson& j) { j.erase("user"); }},
        {"no terminal", [](JournalJson& j) { j.erase("terminal"); }},
        {"no action", [](JournalJson& j) { j.erase("action"); }},
        {"no permit member", [](JournalJson& j) { j.erase("permit"); }},
        {"a permit beyond 32 bits", [](JournalJson& j) { j["permit"] = 5000000000LL; }},
        {"changes that are no array", [](JournalJson& j) { j["changes"] = "x"; }},
        {"a change without its old value", [](JournalJson& j) { j["changes"][0].erase("old"); }},
        {"an unknown lock", [](JournalJson& j) { j["locks"][0] = "claim 1234"; }},
        {"no steps", [](JournalJson& j) { j.erase("steps"); }},
        {"an unknown step", [](JournalJson& j) { j["steps"][0]["step"] = "put slots"; }},
        {"a step without its file", [](JournalJson& j) { j["steps"][1].erase("file"); }},
        {"slot 0", [](JournalJson& j) { j["steps"][0]["slot"] = 0; }},
        {"a slot longer than 512",
         [](JournalJson& j) { j["steps"][0]["after"] = std::string(513, 'x'); }},
        {"a character no byte has", [](JournalJson& j) { j["steps"][0]["after"] = "\u20AC"; }},
        {"an offset below 0", [](JournalJson& j) { j["steps"][2]["offset"] = -5; }},
        {"a line that is no text", [](JournalJson& j) { j["steps"][2]["lines"][0] = 5; }},
        {"a check value of 7 digits", [](JournalJson& j) { j["steps"][3]["check"] = "1234abc"; }},
        {"a removed file without its text", [](JournalJson& j) { j["steps"][4].erase("text"); }},
        {"a replaced file without its before",
         [](JournalJson& j) { j["steps"][5].erase("before"); }},
        {"a before that is no check value", [](JournalJson& j) { j["steps"][5]["before"] = 7; }},
        {"a replaced file without its text", [](JournalJson& j) { j["steps"][6].erase("text"); }},
        {"appended bytes without their offset",
         [](JournalJson& j) { j["steps"][7].erase("offset"); }},
        {"appended bytes that are no text", [](JournalJson& j) { j["steps"][7]["bytes"] = 1; }},
    };
    for (const Case& c : cases) {
        JournalJson json = entryJson(anEdit());
        // The untouched JSON must be accepted first, so that the refusal after spoil() can only
        // come from the part that was spoiled.
        ASSERT_TRUE(entryFromJson(json)) << c.what;
        c.spoil(json);
        EXPECT_FALSE(entryFromJson(json)) << c.what;
    }
}

TEST(DoneMark, ADoneMarkNamesItsEntry) {
    // recovered is written only when it is true.
    EXPECT_EQ(journalLine(doneJson({48211, false})).substr(9), "{\"done\":48211}\r\n");
    EXPECT_EQ(journalLine(doneJson({48211, true})).substr(9),
              "{\"done\":48211,\"recovered\":true}\r\n");
    const std::optional<DoneMark> done = doneFromJson({{"done", 7}, {"recovered", true}});
    ASSERT_TRUE(done);
    EXPECT_EQ(done->id, 7u);
    EXPECT_TRUE(done->recovered);
    // The id must be a number and recovered, if present, a true or false. The 1 is refused and not
    // taken for true.
    EXPECT_FALSE(doneFromJson({{"done", "7"}}));
    EXPECT_FALSE(doneFromJson({{"done", 7}, {"recovered", 1}}));
    // Neither reader accepts the other's JSON, so a journal line can be tried as both and match
    // one at most.
    EXPECT_FALSE(doneFromJson(entryJson(anEdit())));
    EXPECT_FALSE(entryFromJson(doneJson({7, false})));
}

}  // namespace
}  // namespace kv
