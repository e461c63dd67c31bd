// Every change of the program, made through its keys, is one entry of KIVARO61.JNL with its done
// mark: who made it and when, the action, the permit, the fields of the record that it changed,
// the locks it was made under and the steps that finish it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/permit_numbers.h"
#include "entry/entry_fixtures.h"
#include "journal/field_changes.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// Gives the kind of each step in the order of the entry. The lists are compared as vectors, so a
// change in the order of the steps fails the test too.
std::vector<std::string> stepKinds(const JournalEntry& entry) {
    std::vector<std::string> kinds;
    for (const RedoStep& step : entry.steps) kinds.push_back(stepJson(step)["step"]);
    return kinds;
}

// Keeps the order in which the entry lists its locks, which is compared as well.
std::vector<std::string> lockNames(const JournalEntry& entry) {
    std::vector<std::string> names;
    for (const NamedLock& lock : entry.locks) names.push_back(lock.name());
    return names;
}

// Changes a copy, so each call starts from the same sample permit.
PermitRecord sampleWith(const std::function<void(PermitRecord&)>& change) {
    PermitRecord record = samplePermit();
    change(record);
    return record;
}

// One change made through the keys and what its entry must say. An empty permit means that the
// entry names none, as for the due pass, which is not about one permit.
struct Case {
    const char* action;
    std::function<void(const DataDir&)> prepare;  // beyond the sample permit 1234 and its files
    std::string keys;                             // from the main menu
    std::optional<std::int32_t> permit;
    std::vector<std::string> locks;
    std::vector<std::string> steps;
    // The fields changed, when the change is one of a permit record.
    std::optional<std::vector<FieldChange>> changes;
};

// The rows differ in which locks and steps a change needs. A change to a permit's slot puts that
// slot; one that only adds to the history, such as a note, takes the history lock and appends
// lines.
std::vector<Case> cases() {
    const auto nothing = [](const DataDir&) {};
    // The report of action 0 further down differs from this one in the 17th digit alone, 0 in
    // place of 2. That digit decides whether the permit's slot is claimed and written, with
    // permitStatus going from 1 to 2, or only the history gets lines.
    const std::string report = "0123412222610000201";  // action 2: the permit closed
    return {
        {"new permit",
         nothing,
         wholePermit() + "SN",
         1235,
         {"permit number"},
         {"put slot", "raise number"},
         std::nullopt},
        {"edit",
         nothing,
         "V1234<Enter>EF640000<Enter>Y",
         1234,
         {"claim 01234"},
         {"put slot"},
         std::vector<FieldChange>{{"constructionValue", "   85000", "640000"}}},
        {"delete",
         [](const DataDir& dir) { dir.write(historyName("01234"), quoted("01234121526*", "x")); },
         "UD1234<Enter>YY",
         1234,
         {"claim 01234", "history 01234"},
         {"put slot", "remove file"},
         deletedFields(samplePermit())},
        {"inspection report",
         nothing,
         "IR" + report + "<Enter><Enter>YY",
         1234,
         {"claim 01234", "history 01234"},
         {"put slot", "append lines"},
         std::vector<FieldChange>{{"permitStatus", "1", "2"}}},
        {"inspection report",  // action 0: the record is not touched
         nothing,
         "IR0123412222610000001<Enter><Enter>YY",
         1234,
         {"history 01234"},
         {"append lines"},
         std::vector<FieldChange>{}},
        {"call",
         nothing,
         "IC1234<Enter><Enter>REAR DOOR<Enter>PYY",
         1234,
         {"INSPCALL.FIL", "history 01234"},
         {"append lines", "append lines"},
         std::nullopt},
        {"schedule",
         nothing,
         "IC1234<Enter><Enter>REAR DOOR<Enter>S12-30-2026<Enter>YY",
         1234,
         {"history 01234", "schedule.fil"},
         {"append lines", "append lines"},
         std::nullopt},
        {"due pass",
         [](const DataDir& dir) {
             dir.write("schedule.fil", quoted("12-22-2026", "01234121526*", "due"));
         },
         "I",
         std::nullopt,
         {"INSPCALL.FIL", "schedule.fil"},
         {"append lines", "remove lines"},
         std::nullopt},
        {"call list printed",
         [](const DataDir& dir) { dir.write("INSPCALL.FIL", quoted("01234121526*", "call")); },
         "IPx",
         std::nullopt,
         {"INSPCALL.FIL"},
         {"remove lines"},
         std::nullopt},
        {"note",
         nothing,
         "IN1234<Enter>CALLED THE OWNER<Enter>YY",
         1234,
         {"history 01234"},
         {"append lines"},
         std::nullopt},
        {"inspector added",
         nothing,
         "UADORA EVANS<Enter>Y",
         std::nullopt,
         {"INSPECTR.LST"},
         {"append lines"},
         std::nullopt},
        {"slot repaired",
         [](const DataDir& dir) {
             // Permits 1000 to 1005, the slot of 1004 holding a copy of another permit.
             dir.write("BUILDING.DBF", "");
             // Number n goes into slot n - 999, so 1000 to 1005 fill slots 1 to 6.
             for (std::int32_t n = 1000; n <= 1005; ++n) {
                 // Slot 5, where 1004 belongs, gets a record that says 01007. The entry must still
                 // name permit 1004, which follows from the slot and not from the number found in
                 // it.
                 const std::string number = n == 1004 ? "01007" : fiveDigits(n);
                 storeInSlot(dir, n - 999,
                             sampleWith([&](PermitRecord& r) { r.permitNumber.set(number); }));
             }
             // Written to fit these permits. In the last row a number of 1200, below the sample
             // permit 1234, makes the program raise it with no key pressed, and such an entry here
             // would be a second one.
             dir.write("HINUM.SAV", "1005\r\n");
         },
         "SFSAAAC",
         1004,
         {"claim 01004", "permit number", "REPAIRED.DBF"},
         {"append bytes", "put slot"},
         std::nullopt},
        {"highest number",
         [](const DataDir& dir) { dir.write("HINUM.SAV", "1200\r\n"); },
         "",
         std::nullopt,
         {"permit number"},
         {"raise number"},
         std::nullopt},
    };
}

// Plays the keys of each row in a data folder of its own and reads the journal back afterwards.
TEST(JournalEntries, EachChangeIsOneEntryWithItsDoneMark) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.action + std::string(" by ") + c.keys);
        DataDir dir;
        prepareInspections(dir);
        // Runs after the common files are in place, so a row can replace them, as the repair row
        // does with BUILDING.DBF.
        c.prepare(dir);
        replay(dir, c.keys);
        const JournalContents journal = journalOf(dir);
        // Stops the test if the count is wrong, as the next line reads the first entry. It also
        // shows that starting the program and moving through the menus write no entries of their
        // own.
        ASSERT_EQ(journal.entries.size(), 1u);
        const auto& [entry, done] = journal.entries[0];
        // Checked before the mark is read through the pointer syntax below.
        ASSERT_TRUE(done);
        // The change was finished in the run that made it, not by a later recovery.
        EXPECT_FALSE(done->recovered);
        EXPECT_EQ(entry.action, c.action);
        EXPECT_EQ(entry.permit, c.permit);
        EXPECT_EQ(entry.user, "clerk");  // who the test machine says works at it
        EXPECT_EQ(entry.terminal, "test");
        EXPECT_EQ(entry.time, "2026-12-22T00:00:00+00:00");
        EXPECT_EQ(lockNames(entry), c.locks);
        EXPECT_EQ(stepKinds(entry), c.steps);
        // A row without a list leaves the fields unchecked, while an empty list demands that no
        // field is named, as for the report of action 0.
        if (c.changes) {
            EXPECT_EQ(entry.changes, *c.changes);
        }
        EXPECT_EQ(journal.damaged, 0u);
    }
}

// A new permit's entry names every field it fills, as the slot never written read before.
TEST(JournalEntries, ANewPermitNamesWhatItHolds) {
    DataDir dir;
    prepareInspections(dir);
    replay(dir, wholePermit() + "SN");
    // at throws when the journal is empty, so the test fails there instead of reading past the
    // end.
    const JournalEntry entry = journalOf(dir).entries.at(0).entry;
    // The record before is built from no bytes at all. Permit 1235 lies in slot 1235 - 999 = 236.
    EXPECT_EQ(entry.changes, changedFields(PermitRecord::fromBytes(""), storedPermit(dir, 236)));
    // get throws if the first step is of another kind, so this also fixes the order: the slot is
    // put before the highest number is raised.
    const auto& put = std::get<PutSlot>(entry.steps.at(0));
    EXPECT_EQ(put.slot, 236);
    // The step holds the whole record as it ended up in the file, so the slot can be written again
    // from the journal alone.
    EXPECT_EQ(put.after, storedPermit(dir, 236).bytes());
    EXPECT_EQ(std::get<RaiseHighestNumber>(entry.steps.at(1)).number, 1235);
}

}  // namespace
}  // namespace kv::test
