/*
 * Checks the text form of a journal record: the CRC-32 of the JSON as eight hex digits, a blank,
 * the JSON and CR LF. Lines are put together by hand from checkValue and checkText and compared
 * with what journalLine writes. parseJournalLine takes one line without its line end and gives
 * nothing when it is damaged. parseJournalLines takes a whole text and the offset at which it
 * starts, and returns the sound lines with a count of the damaged ones.
 */
#include "journal/journal_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(JournalLine, TheCheckValueIsZlibsCrc32) {
    EXPECT_EQ(checkValue("123456789"), 0xcbf43926u);  // the CRC-32 check value
    EXPECT_EQ(checkValue(""), 0u);
    EXPECT_EQ(checkText(0xcbf43926u), "cbf43926");
    EXPECT_EQ(checkText(0x1au), "0000001a");
    // Reading takes either case but wants exactly eight hex digits: seven are refused, and so is a
    // sign in place of a digit.
    EXPECT_EQ(parseCheckText("CBF43926"), 0xcbf43926u);
    EXPECT_FALSE(parseCheckText("cbf4392"));
    EXPECT_FALSE(parseCheckText("cbf4392g"));
    EXPECT_FALSE(parseCheckText("+bf43926"));
}

TEST(JournalLine, ALineIsTheCheckValueABlankTheJsonAndCrLf) {
    const JournalJson record = {{"done", 1234}};
    const std::string json = R"({"done":1234})";
    // The check value covers the JSON alone, not the blank or the line end.
    EXPECT_EQ(journalLine(record), checkText(checkValue(json)) + " " + json + "\r\n");
    const std::optional<JournalJson> back =
        parseJournalLine(checkText(checkValue(json)) + " " + json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
}

TEST(JournalLine, MembersKeepTheOrderTheyWereWrittenIn) {
    const JournalJson record = {{"id", 1}, {"time", "t"}, {"action", "edit"}};
    const std::string line = journalLine(record);
    // Nine characters are skipped, the 8 check digits and the blank. A JSON type that sorts its
    // members would put action first.
    EXPECT_EQ(line.substr(9), "{\"id\":1,\"time\":\"t\",\"action\":\"edit\"}\r\n");
}

// A line whose JSON text is json, with the check value of checked.
std::string lineOf(const std::string& json, const std::string& checked) {
    return checkText(checkValue(checked)) + " " + json;
}

TEST(JournalLine, DamagedLinesAreRefused) {
    const std::string json = R"({"done":1234})";
    struct Case {
        const char* what;
        std::string line;
    };
    // The first cases fail on the check value or its layout. Those with unusable JSON carry the
    // check value of that very text, so it is the JSON that gets them refused.
    const Case cases[] = {
        {"a changed byte", lineOf(R"({"done":1235})", json)},
        {"a check value of another line", lineOf(json, R"({"done":1})")},
        {"no blank after the check value", checkText(checkValue(json)) + json},
        {"a check value cut short", checkText(checkValue(json)).substr(1) + " " + json},
        {"JSON that does not parse", lineOf(R"({"done":)", R"({"done":)")},
        {"JSON that is no object", lineOf("[1,2]", "[1,2]")},
        {"text after the JSON", lineOf(json + "x", json + "x")},
        {"nothing after the blank", lineOf("", "")},
        {"an empty line", ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(parseJournalLine(c.line)) << c.what;
}

TEST(JournalLine, EveryCutOfALineIsDamagedButTheCutBeforeItsLineEnd) {
    const std::string line = journalLine({{"id", 77}, {"action", "edit"}});
    const std::string good = journalLine({{"done", 5}});
    // The line has 36 bytes. Cuts of 1 to 33 lose part of the JSON and count as damaged; 34 keeps
    // all of it and 35 also a lone CR, and both still give the record.
    for (std::size_t cut = 1; cut < line.size(); ++cut) {
        const JournalLines parsed = parseJournalLines(good + line.substr(0, cut), 100);
        ASSERT_EQ(parsed.lines.size(), cut >= line.size() - 2 ? 2u : 1u) << "cut at " << cut;
        EXPECT_EQ(parsed.damaged, cut >= line.size() - 2 ? 0u : 1u) << "cut at " << cut;
        EXPECT_EQ(parsed.lines[0].offset, 100u);
        EXPECT_EQ(parsed.lines[0].record, JournalJson({{"done", 5}}));
    }
}

TEST(JournalLines, SoundLinesComeWithTheirOffsetsAndDamagedOnesAreCounted) {
    const std::string first = journalLine({{"done", 1}});
    const std::string torn = "0bad0bad {\"id\":";
    const std::string second = journalLine({{"done", 2}});
    // The writer ends a cut line before it appends, and old files may have LF alone.
    std::string lfOnly = journalLine({{"done", 3}});
    // Removes the CR, the last character but one, and leaves the LF.
    lfOnly.erase(lfOnly.size() - 2, 1);
    const std::string text = first + torn + "\r\n" + second + "\r\n" + lfOnly;
    const JournalLines parsed = parseJournalLines(text, 5000);
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.damaged, 1u);
    EXPECT_EQ(parsed.lines[0].offset, 5000u);
    // With a first line of 21 bytes and a torn one of 15, this is 5000 + 21 + 15 + 2 = 5038. The
    // empty line after the second record moves the third to 5061 but is not counted as damaged.
    EXPECT_EQ(parsed.lines[1].offset, 5000u + first.size() + torn.size() + 2);
    EXPECT_EQ(parsed.lines[1].record, JournalJson({{"done", 2}}));
    EXPECT_EQ(parsed.lines[2].offset, 5000u + text.size() - lfOnly.size());
    EXPECT_EQ(parsed.lines[2].record, JournalJson({{"done", 3}}));
}

TEST(JournalLines, BinaryGarbageIsCountedNeverFatal) {
    std::string garbage;
    // 7919 is odd, so the bytes run through all 256 values, 16 times over. LF is among them and
    // splits the garbage into several lines, which is why the test asks for at least one damaged
    // line.
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
    const JournalLines parsed = parseJournalLines(garbage + "\n" + journalLine({{"done", 9}}), 0);
    ASSERT_EQ(parsed.lines.size(), 1u);
    EXPECT_GE(parsed.damaged, 1u);
    EXPECT_EQ(parsed.lines[0].record, JournalJson({{"done", 9}}));
}

}  // namespace
}  // namespace kv
