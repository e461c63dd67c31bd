/*
 * Runs each row of kSequences once without a cut to learn the files it leads to, then again in a
 * fresh directory for each kind of cut at each operation number. After a cut run a second terminal
 * recovers the directory, and the files are compared with the two allowed states. The number of
 * operations is not fixed anywhere: runCut reports when the change ended before the cut was
 * reached, and that ends the count for that kind of cut.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "journal/change.h"
#include "journal/field_changes.h"
#include "platform/failure.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/file_cuts.h"
#include "support/journal_terminal.h"

// Each change that touches two files is cut short at each of its file operations in turn, by a
// kill, a power loss (what was not flushed lost, or torn half way) and an I/O error; the next
// terminal that starts recovers the journal, and the files are as before the change or as after
// it, never between, and the journal says which.
namespace kv {
namespace {

using Files = std::map<std::string, std::string>;
using test::JournalTerminal;

const Author kClerk{"clerk", "pts/3"};

// Gives the bytes of a whole record that differs from permitBytes(number) in its status alone, so
// the report sequence changes one field of the slot.
std::string withStatus(std::int32_t number, const char* status) {
    PermitRecord record = PermitRecord::fromBytes(test::permitBytes(number));
    record.permitStatus.set(status);
    return record.bytes();
}

const std::string kEarlierCall = "\"01240122126*\",\"Inspection call. \"\r\n";
// Lines handed to a step have no \r\n, unlike kEarlierCall and kHistory, which are file contents.
// Where such a line stands in a file, the table adds the end itself.
const std::string kDue =
    "\"12-22-2026\",\"01000121526*\",\"Inspection call. Post on 12-22-2026. \"";
const std::string kLater =
    "\"01-05-2027\",\"01001121526*\",\"Inspection call. Post on 01-05-2027. \"";
const std::string kDueCall = "\"01000121526*\",\"Inspection call. Post on 12-22-2026. \"";
const std::string kHistory = "\"01000120126*\",\"Inspection call. \"\r\n";
const std::string kReport = "\"0100012222631000301\",\"No comment.\"";

// A change of two files: the files before it, and what it does.
struct Sequence {
    const char* name;
    // Must name every data file in the directory, as the whole map is compared after recovery.
    // Names here have a forward slash, as on the disk, while the steps use a backslash.
    Files before;
    std::function<void(JournalTerminal&)> change;
};

const Sequence kSequences[] = {
    {"the due pass moving a call",
     {{"INSPCALL.FIL", kEarlierCall}, {"schedule.fil", kLater + "\r\n" + kDue + "\r\n"}},
     [](JournalTerminal& t) {
         // The schedule line loses its date on the way to the call list: kDue has three columns,
         // kDueCall two. kLater stands before it in the file and must stay.
         Change change(t.journal, t.files, kClerk, "due pass", std::nullopt,
                       {*fileLock("INSPCALL.FIL"), *fileLock("schedule.fil")});
         change.appendLines("INSPCALL.FIL", {kDueCall});
         change.removeLines("schedule.fil", {kDue});
         change.commit();
     }},
    {"the delete of a permit and its history",
     {{"BUILDING.DBF", test::permitBytes(1000) + test::permitBytes(1001)},
      {"inspect.fil/01001", kHistory}},
     [](JournalTerminal& t) {
         Change change(t.journal, t.files, kClerk, "delete", 1001,
                       {claimLock(1001), historyLock(1001)});
         // putSlot returns the record it is about to replace, and the description is made from
         // that, so the slot comes before describe().
         const PermitRecord deleted = change.putSlot(2, PermitRecord::blank());
         change.describe(deletedFields(deleted));
         change.removeFile("inspect.fil\\01001");
         change.commit();
     }},
    {"the save of a new permit with HINUM.SAV",
     {{"BUILDING.DBF", test::permitBytes(1000)}, {"HINUM.SAV", "1000\r\n"}},
     [](JournalTerminal& t) {
         Change change(t.journal, t.files, kClerk, "new permit", 1001, {permitNumberLock()});
         // BUILDING.DBF holds one record, so slot 2 lies past its end and the change makes the
         // file longer. In HINUM.SAV the number goes from 1000 to 1001.
         const PermitRecord after = PermitRecord::fromBytes(test::permitBytes(1001));
         change.describe(changedFields(change.putSlot(2, after), after));
         change.raiseHighestNumber(1001);
         change.commit();
     }},
    {"the inspection report with its status and history line",
     {{"BUILDING.DBF", withStatus(1000, "1")}, {"inspect.fil/01000", kHistory}},
     [](JournalTerminal& t) {
         Change change(t.journal, t.files, kClerk, "inspection report", 1000,
                       {claimLock(1000), historyLock(1000)});
         // The status goes from "1" to "3" in slot 1, and the history file gets the report as its
         // second line.
         const PermitRecord after = PermitRecord::fromBytes(withStatus(1000, "3"));
         change.describe(changedFields(change.putSlot(1, after), after));
         change.appendLines("inspect.fil\\01000", {kReport});
         change.commit();
     }},
    {"the repair of a slot kept aside in REPAIRED.DBF",
     {{"BUILDING.DBF", test::permitBytes(1000) + test::permitBytes(1000, "JONES")},
      {"REPAIRED.DBF", test::permitBytes(999)}},
     [](JournalTerminal& t) {
         Change change(t.journal, t.files, kClerk, "slot repaired", 1001,
                       {permitNumberLock(), *fileLock("REPAIRED.DBF")});
         // The bytes kept aside are exactly those slot 2 holds before it is blanked. REPAIRED.DBF
         // already has one record, so they go in at offset 512.
         change.appendBytes("REPAIRED.DBF", test::permitBytes(1000, "JONES"));
         change.putSlot(2, PermitRecord::blank());
         change.commit();
     }},
};

void prepare(const test::DataDir& dir, const Files& files) {
    // Made for every sequence, since a file cannot be written into a folder that is missing.
    std::filesystem::create_directory(dir.path() / "inspect.fil");
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
}

// The files after the change, made without a cut.
Files filesAfter(const Sequence& sequence) {
    test::DataDir dir;
    prepare(dir, sequence.before);
    PosixFileIo io;
    JournalTerminal terminal(dir, io);
    sequence.change(terminal);
    return test::dataFiles(dir);
}

// Runs the change on dir with its n-th file operation cut; false when it has fewer.
bool runCut(const test::DataDir& dir, const Sequence& sequence, test::Cut cut, std::uint64_t n) {
    PosixFileIo host;
    TestFileIo io(host);
    JournalTerminal terminal(dir, io);
    // Counted once the terminal is set up, so n = 1 is the first operation of the change. That
    // includes whatever building the Change and noting its steps do, not just the commit.
    const std::uint64_t at = io.count() + n;
    test::armCut(io, cut, at);
    // A kill or power loss comes out as SimulatedCrash and an I/O error as Failure. Both are
    // dropped because the outcome is judged from the files and the journal alone.
    try {
        sequence.change(terminal);
    } catch (const SimulatedCrash&) {
    } catch (const Failure&) {
    }
    return io.count() >= at;
}

TEST(CrashRecovery, EveryChangeOfTwoFilesIsWholeOrNotAtAllWhereverItStops) {
    std::uint64_t tried = 0;
    for (const Sequence& sequence : kSequences) {
        const Files after = filesAfter(sequence);
        // If the change left the files as they were, the two outcomes below could not be told
        // apart and the test would prove nothing.
        ASSERT_NE(after, sequence.before) << sequence.name;
        for (const test::CutCase& c : test::kCuts) {
            for (std::uint64_t n = 1;; ++n) {
                test::DataDir dir;
                prepare(dir, sequence.before);
                const bool reached = runCut(dir, sequence, c.cut, n);
                if (reached) ++tried;

                // The next terminal to start finishes what the journal holds unfinished.
                PosixFileIo io;
                // This terminal works on the plain file layer, so the recovery itself is not cut.
                JournalTerminal next(dir, io);
                next.journal.recover(next.files);
                const Files files = test::dataFiles(dir);
                const JournalContents journal = test::journalOf(dir);
                const std::string where = std::string(sequence.name) + ", " + c.name +
                                          " at operation " + std::to_string(n);
                // A cut before the entry is whole on the disk must leave the old files and no
                // entry. Once the entry is there, recovery carries the change through and marks it
                // done.
                if (files == after) {
                    ASSERT_EQ(journal.entries.size(), 1u) << where;
                    EXPECT_TRUE(journal.entries[0].done) << where;
                } else {
                    EXPECT_EQ(files, sequence.before) << where;
                    EXPECT_TRUE(journal.entries.empty()) << where;
                }
                EXPECT_TRUE(next.journal.unfinished().empty()) << where;
                // Comes after the checks, so the first run that n no longer reaches is checked as
                // a complete change before the loop ends.
                if (!reached) break;
            }
        }
    }
    std::cout << "cut points tried: " << tried << "\n";
    // Puts the count into the test report, where a sudden drop would show that changes are no
    // longer being cut.
    RecordProperty("cut_points", static_cast<int>(tried));
}

}  // namespace
}  // namespace kv
