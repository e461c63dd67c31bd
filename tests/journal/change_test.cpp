/*
 * Makes changes to real files in a fresh data directory, then reads back both those files and the
 * journal. A Change is built with its locks, its step calls note what the files hold at that
 * moment, and commit() writes the entry, carries out the steps and adds the done mark. TestFileIo,
 * laid over the real file layer, records the operations or makes a chosen one fail. The last two
 * tests let threads, then processes, append to one file at once and count what arrives.
 */
#include "journal/change.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/text.h"
#include "journal/field_changes.h"
#include "platform/failure.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"
#include "support/journal_terminal.h"
#include "support/other_process.h"

namespace kv {
namespace {

using test::JournalTerminal;

// Both lines carry their \r\n because they are compared with raw file contents. appendLines takes
// them with the line end, while the journal keeps the line without it.
const std::string kCall = "\"01234122226*\",\"Inspection call. \"\r\n";
const std::string kEarlier = "\"01240122126*\",\"Inspection call. \"\r\n";
const Author kClerk{"clerk", "pts/3"};

struct CallDir {
    test::DataDir dir;
    // The folder is made first because a step into a folder that is not there is refused. Both
    // files start with a line, so an append has to note an offset other than 0.
    CallDir() {
        std::filesystem::create_directory(dir.path() / "inspect.fil");
        dir.write("INSPCALL.FIL", kEarlier);
        dir.write("inspect.fil/01234", kEarlier);
    }
};

// Adds the same line to the call list and to the permit's history in one change. The two append
// calls only note their steps; neither file is written until commit().
void postCall(JournalTerminal& terminal) {
    Change change(terminal.journal, terminal.files, kClerk, "call", 1234,
                  {*fileLock("INSPCALL.FIL"), historyLock(1234)});
    change.appendLines("INSPCALL.FIL", {kCall});
    change.appendLines("inspect.fil\\01234", {kCall});
    change.commit();
}

TEST(Change, TheEntryTellsWhoWhenWhatAndHowToFinishIt) {
    CallDir dir;
    PosixFileIo io;
    JournalTerminal terminal(dir.dir, io);
    postCall(terminal);
    EXPECT_EQ(dir.dir.read("INSPCALL.FIL"), kEarlier + kCall);
    EXPECT_EQ(dir.dir.read("inspect.fil/01234"), kEarlier + kCall);

    const JournalContents journal = test::journalOf(dir.dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    const JournalEntry& entry = journal.entries[0].entry;
    EXPECT_EQ(entry.id, 0u);
    EXPECT_EQ(entry.time, "2026-12-22T00:00:00+00:00");
    EXPECT_EQ(entry.user, "clerk");
    EXPECT_EQ(entry.terminal, "pts/3");
    EXPECT_EQ(entry.action, "call");
    EXPECT_EQ(entry.permit, 1234);
    const std::vector<NamedLock> locks = {*fileLock("INSPCALL.FIL"), historyLock(1234)};
    EXPECT_EQ(entry.locks, locks);
    ASSERT_EQ(entry.steps.size(), 2u);
    const auto& call = std::get<AppendLines>(entry.steps[0]);
    EXPECT_EQ(call.file, "INSPCALL.FIL");
    // The offset is the length of the file before the append. For kEarlier that is 36: 14 for the
    // first quoted text, 1 for the comma, 19 for the second text and 2 for the line end.
    EXPECT_EQ(call.offset, kEarlier.size());
    EXPECT_EQ(call.lines, std::vector<std::string>{kCall.substr(0, kCall.size() - 2)});
    // The assertion stops the test here when there is no mark, since the next line looks inside
    // it. recovered is false because commit() wrote the mark itself, not a later recovery.
    ASSERT_TRUE(journal.entries[0].done);
    EXPECT_FALSE(journal.entries[0].done->recovered);
    EXPECT_EQ(journal.damaged, 0u);
}

TEST(Change, TheEntryIsOnTheDiskBeforeTheFirstFileIsTouchedAndDoneAfterTheLast) {
    CallDir dir;
    PosixFileIo host;
    TestFileIo io(host);
    JournalTerminal terminal(dir.dir, io);
    postCall(terminal);
    const std::filesystem::path journal = dir.dir.path() / "KIVARO61.JNL";
    std::vector<std::string> order;
    // Only writes and flushes are listed; other operations are passed over. Append and WriteAt
    // count alike, so the test fixes the order and not which of the two calls did the writing.
    for (const FileOperation& op : io.operations()) {
        const bool ofJournal = op.path == journal;
        if (op.kind == FileOperation::Kind::Append || op.kind == FileOperation::Kind::WriteAt) {
            order.push_back(ofJournal ? "journal write" : op.path.filename().string() + " write");
        } else if (op.kind == FileOperation::Kind::Flush) {
            order.push_back(ofJournal ? "journal flush" : op.path.filename().string() + " flush");
        }
    }
    // The entry must be flushed before the first data file is written, or a stop in between could
    // leave a changed file with nothing to finish it by. The done mark comes after the last flush,
    // or it could vouch for bytes that never reached the disk.
    const std::vector<std::string> expected = {
        "journal write", "journal flush", "INSPCALL.FIL write", "INSPCALL.FIL flush",
        "01234 write",   "01234 flush",   "journal write",      "journal flush"};
    EXPECT_EQ(order, expected);
}

TEST(Change, StepsNoteWhatTheFilesHoldUnderTheLocks) {
    test::DataDir dir;
    dir.write("BUILDING.DBF", test::permitBytes(1000));
    const std::string schedule =
        "\"12-22-2026\",\"01000121526*\",\"a\"\r\n\"01-05-2027\",\"x\",\"b\"\r\n";
    dir.write("schedule.fil", schedule);
    PosixFileIo io;
    JournalTerminal terminal(dir, io);
    Change change(terminal.journal, terminal.files, kClerk, "edit", 1000, {claimLock(1000)});
    PermitRecord after = PermitRecord::fromBytes(test::permitBytes(1000, "JONES"));
    // putSlot returns the record the slot held. Slot 1 is the first 512 bytes of the file; slot 5
    // would start at byte 2048, past the end of this one-record file, and so reads as 512 zero
    // bytes.
    EXPECT_EQ(change.putSlot(1, after).bytes(), test::permitBytes(1000));
    EXPECT_EQ(change.putSlot(5, after).bytes(), std::string(512, '\0'));
    change.removeLines("schedule.fil", {"\"12-22-2026\",\"01000121526*\",\"a\"\r\n"});
    // Removing a file that does not exist returns false and notes no step, which is why five calls
    // leave four steps.
    EXPECT_FALSE(change.removeFile("inspect.fil\\01000"));
    change.appendLines("notes.txt", {"x"});
    const Change::Outcome outcome = change.commit();
    const std::vector<StepOutcome> done(4, StepOutcome::Done);
    EXPECT_EQ(outcome.steps, done);

    const JournalEntry entry = test::journalOf(dir).entries.at(0).entry;
    ASSERT_EQ(entry.steps.size(), 4u);
    const auto& removed = std::get<RemoveLines>(entry.steps[2]);
    // Size and check value are those of the whole file before the removal: 33 + 22 = 55 bytes
    // here, of which the 22 of the second line remain.
    EXPECT_EQ(removed.size, schedule.size());
    EXPECT_EQ(removed.check, checkValue(schedule));
    EXPECT_EQ(removed.lines, std::vector<std::string>{"\"12-22-2026\",\"01000121526*\",\"a\""});
    // notes.txt did not exist, so its append starts at offset 0 and creates it. The line was given
    // without an end and gets its \r\n in the file.
    EXPECT_EQ(std::get<AppendLines>(entry.steps[3]).offset, 0u);
    EXPECT_EQ(dir.read("schedule.fil"), "\"01-05-2027\",\"x\",\"b\"\r\n");
    EXPECT_EQ(dir.read("notes.txt"), "x\r\n");
}

TEST(Change, FilesReplacedWholeAndBytesAppendedNoteWhatTheFilesHold) {
    test::DataDir dir;
    dir.write("KIVARO61.BAK", "old\r\n");
    dir.write("REPAIRED.DBF", std::string(512, 'a'));
    PosixFileIo io;
    JournalTerminal terminal(dir, io);
    Change change(terminal.journal, terminal.files, kClerk, "settings saved", std::nullopt,
                  {*fileLock("KIVARO61.cfg")});
    change.replaceFile("KIVARO61.BAK", "new\r\n");
    change.replaceFile("settings.new", "made\r\n");
    change.appendBytes("REPAIRED.DBF", std::string(512, 'b'));
    change.commit();

    const JournalEntry entry = test::journalOf(dir).entries.at(0).entry;
    ASSERT_EQ(entry.steps.size(), 3u);
    // A replaced file is noted by the check value of its old contents, and one that did not exist
    // by no value at all, so a new file is told apart from an empty one.
    EXPECT_EQ(std::get<ReplaceFile>(entry.steps[0]).before, checkValue("old\r\n"));
    EXPECT_EQ(std::get<ReplaceFile>(entry.steps[1]).before, std::nullopt);
    EXPECT_EQ(std::get<AppendBytes>(entry.steps[2]).offset, 512u);
    EXPECT_EQ(dir.read("KIVARO61.BAK"), "new\r\n");
    EXPECT_EQ(dir.read("settings.new"), "made\r\n");
    EXPECT_EQ(dir.read("REPAIRED.DBF"), std::string(512, 'a') + std::string(512, 'b'));
}

TEST(Change, AFileWhoseFolderIsNotThereIsRefusedBeforeTheEntryIsWritten) {
    test::DataDir dir;
    PosixFileIo io;
    JournalTerminal terminal(dir, io);
    const std::function<void(Change&)> steps[] = {
        [](Change& change) { change.appendLines("inspect.fil\\01000", {"x"}); },
        [](Change& change) { change.appendBytes("gone\\REPAIRED.DBF", std::string(512, 'x')); },
        [](Change& change) { change.replaceFile("gone\\KIVARO61.cfg", "1000\r\n"); },
    };
    for (const auto& step : steps) {
        // Each step gets a change of its own, so a refusal cannot carry over to the next one. The
        // refusal comes from the step call itself, as commit() is not called here.
        Change change(terminal.journal, terminal.files, kClerk, "note", 1000, {historyLock(1000)});
        try {
            step(change);
            // Reached only when the step did not throw. It records a failure without ending the
            // test, so the other steps are still tried.
            ADD_FAILURE() << "a step into a folder that is not there was noted";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code, failure::kPathNotFound);
        }
    }
    EXPECT_FALSE(dir.exists("KIVARO61.JNL"));
}

TEST(Change, AChangeNeedsALock) {
    test::DataDir dir;
    PosixFileIo io;
    JournalTerminal terminal(dir, io);
    // The constructor itself refuses an empty lock list, before a step can be noted. It throws a
    // logic_error and not a Failure: the caller is wrong, not the disk.
    EXPECT_THROW(Change(terminal.journal, terminal.files, kClerk, "note", 1, {}), std::logic_error);
}

TEST(Change, ACommitThatFailedGoesOnWhereItStoppedWhenCalledAgain) {
    // Each file operation of the commit fails in turn, with an I/O error, and the commit is
    // called again: one entry, one done mark, the call in both files once.
    for (std::uint64_t n = 1;; ++n) {
        CallDir dir;
        PosixFileIo host;
        TestFileIo io(host);
        JournalTerminal terminal(dir.dir, io);
        Change change(terminal.journal, terminal.files, kClerk, "call", 1234,
                      {*fileLock("INSPCALL.FIL"), historyLock(1234)});
        change.appendLines("INSPCALL.FIL", {kCall});
        change.appendLines("inspect.fil\\01234", {kCall});
        // Counted after the steps are noted, so n = 1 is the first operation of commit() itself
        // and the noting is not disturbed.
        const std::uint64_t start = io.count();
        io.failAt(start + n, EIO);
        bool failed = false;
        try {
            change.commit();
        } catch (const Failure& failure) {
            failed = true;
            EXPECT_EQ(failure.code, failure::kDeviceIo);
            // The second call has to keep what the first one got done. Were it to start over, the
            // journal would hold two entries or a file the same call twice.
            change.commit();
        }
        EXPECT_EQ(dir.dir.read("INSPCALL.FIL"), kEarlier + kCall) << "failed at " << n;
        EXPECT_EQ(dir.dir.read("inspect.fil/01234"), kEarlier + kCall) << "failed at " << n;
        const JournalContents journal = test::journalOf(dir.dir);
        ASSERT_EQ(journal.entries.size(), 1u) << "failed at " << n;
        EXPECT_TRUE(journal.entries[0].done) << "failed at " << n;
        EXPECT_TRUE(journal.otherDoneMarks.empty()) << "failed at " << n;
        // Once n is larger than the number of operations in a commit, nothing fails and every
        // point has been tried. The checks above have then also run on an undisturbed commit.
        if (!failed) break;
    }
}

// Each of count changes appends one call of its own to the call list.
void postCalls(JournalTerminal& terminal, const std::string& who, int count) {
    for (int i = 0; i < count; ++i) {
        Change change(terminal.journal, terminal.files, {who, "web"}, "call", 1234,
                      {*fileLock("INSPCALL.FIL")});
        // Name and number together make each line different, such as "clerk0","7", so a repeated
        // line can be told from two calls that look alike.
        change.appendLines("INSPCALL.FIL", {"\"" + who + "\",\"" + std::to_string(i) + "\""});
        change.commit();
    }
}

// The number of lines shows whether a call was lost, and the number of different lines whether one
// was written twice. The views in lines point into list, which must outlive them.
void expectEveryCallOnceAndEveryEntryDone(const test::DataDir& dir, std::size_t calls) {
    const std::string list = dir.read("INSPCALL.FIL");
    const std::vector<std::string_view> lines = splitLines(list);
    EXPECT_EQ(lines.size(), calls);
    EXPECT_EQ(std::set<std::string_view>(lines.begin(), lines.end()).size(), calls);
    const JournalContents journal = test::journalOf(dir);
    EXPECT_EQ(journal.entries.size(), calls);
    for (const auto& item : journal.entries) EXPECT_TRUE(item.done) << item.entry.id;
    EXPECT_EQ(journal.damaged, 0u);
}

TEST(Change, ThreadsOfOneProgramChangeTheSameFileInTurn) {
    test::DataDir dir;
    PosixFileIo io;
    NamedLocks locks(io, dir.path() / "KIVARO61.LCK");
    FixedClock clock(Date{12, 22, 2026});
    // The threads share one Journal and one NamedLocks, while each makes its own FileSystem below.
    Journal journal(io, locks, clock, dir.path() / "KIVARO61.JNL", test::dataPathOf(dir));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it. The rest is captured by
        // reference, which holds because the threads are joined before those objects go.
        threads.emplace_back([&, t] {
            FileSystem files(io, dir.path(), DriveMap{});
            for (int i = 0; i < 25; ++i) {
                Change change(journal, files, {"web" + std::to_string(t), "web"}, "call", 1234,
                              {*fileLock("INSPCALL.FIL")});
                change.appendLines("INSPCALL.FIL",
                                   {"\"" + std::to_string(t) + "\",\"" + std::to_string(i) + "\""});
                change.commit();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // 4 threads of 25 changes each.
    expectEveryCallOnceAndEveryEntryDone(dir, 100);
}

TEST(Change, TerminalsChangeTheSameFileInTurn) {
    test::DataDir dir;
    std::vector<std::unique_ptr<test::OtherProcess>> terminals;
    for (int t = 0; t < 3; ++t) {
        terminals.push_back(std::make_unique<test::OtherProcess>([&, t](test::OtherProcess& self) {
            PosixFileIo io;
            JournalTerminal terminal(dir, io);
            // Each process sets up its terminal first and then waits for the 'g' sent below, so
            // that they post at the same time and not one after another.
            self.listen();
            postCalls(terminal, "clerk" + std::to_string(t), 30);
        }));
    }
    for (auto& terminal : terminals) terminal->say('g');
    for (auto& terminal : terminals) EXPECT_EQ(terminal->wait(), 0);
    // 3 processes of 30 changes each.
    expectEveryCallOnceAndEveryEntryDone(dir, 90);
}

}  // namespace
}  // namespace kv
