#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "journal/change.h"
#include "journal/journal_file.h"
#include "journal/journal_line.h"
#include "journal/lock_map.h"
#include "journal/lock_set.h"
#include "platform/failure.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/journal_entries.h"
#include "support/journal_terminal.h"
#include "support/other_process.h"

namespace kv {
namespace {

using test::JournalTerminal;

const Author kClerk{"clerk", "pts/3"};

// An entry as a terminal that stopped after writing it left it: a new permit 1001 saved into
// slot 2, HINUM.SAV raised to it.
JournalEntry aSave() {
    JournalEntry entry;
    entry.time = "2026-12-22T00:00:00+00:00";
    entry.user = "clerk";
    entry.terminal = "pts/1";
    entry.action = "new permit";
    entry.permit = 1001;
    entry.locks = {permitNumberLock()};
    entry.steps = {PutSlot{"BUILDING.DBF", 2, std::string(512, '\0'), test::permitBytes(1001)},
                   RaiseHighestNumber{"HINUM.SAV", 1001}};
    return entry;
}

struct SaveDir {
    test::DataDir dir;
    SaveDir() {
        dir.write("BUILDING.DBF", test::permitBytes(1000));
        dir.write("HINUM.SAV", "1000\r\n");
    }
    std::map<std::string, std::string> before() const {
        return {{"BUILDING.DBF", test::permitBytes(1000)}, {"HINUM.SAV", "1000\r\n"}};
    }
    std::map<std::string, std::string> after() const {
        return {{"BUILDING.DBF", test::permitBytes(1000) + test::permitBytes(1001)},
                {"HINUM.SAV", "1001\r\n"}};
    }
};

// Writes entry into the journal as its terminal did, without a done mark.
std::uint64_t leaveUnfinished(JournalTerminal& terminal, JournalEntry entry) {
    return terminal.journal.file().append([&](std::uint64_t offset) {
        entry.id = offset;
        return entryJson(entry);
    });
}

TEST(Recovery, AnEntryWithoutItsDoneMarkIsFinishedAndMarkedRecovered) {
    SaveDir dir;
    PosixFileIo io;
    JournalTerminal stopped(dir.dir, io);
    const std::uint64_t id = leaveUnfinished(stopped, aSave());

    JournalTerminal next(dir.dir, io);
    next.journal.recover(next.files);
    EXPECT_EQ(test::dataFiles(dir.dir), dir.after());
    const JournalContents journal = test::journalOf(dir.dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    ASSERT_TRUE(journal.entries[0].done);
    EXPECT_EQ(journal.entries[0].done->id, id);
    EXPECT_TRUE(journal.entries[0].done->recovered);
    EXPECT_TRUE(next.journal.unfinished().empty());
    // Nothing is left to do a second time.
    next.journal.recover(next.files);
    EXPECT_EQ(test::journalOf(dir.dir).otherDoneMarks.size(), 0u);
}

// A start-up parses only the entries that no done mark follows: among thousands of finished
// changes over more than one block of the journal, the one left unfinished is found and finished,
// and a finished one is not done again (its steps would raise HINUM.SAV past what it holds).
TEST(Recovery, OnlyTheUnfinishedEntryAmongManyFinishedOnesIsDone) {
    SaveDir dir;
    PosixFileIo io;
    JournalTerminal stopped(dir.dir, io);
    JournalEntry finished = aSave();
    finished.steps = {RaiseHighestNumber{"HINUM.SAV", 1999}};
    const auto addFinished = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::uint64_t id = leaveUnfinished(stopped, finished);
            stopped.journal.file().append([id](std::uint64_t) { return doneJson({id, false}); });
        }
    };
    addFinished(3000);
    const std::uint64_t id = leaveUnfinished(stopped, aSave());
    addFinished(3000);
    ASSERT_GT(std::filesystem::file_size(dir.dir.path() / "KIVARO61.JNL"), 1u << 20);  // a block

    JournalTerminal next(dir.dir, io);
    next.journal.recover(next.files);
    EXPECT_EQ(test::dataFiles(dir.dir), dir.after());
    EXPECT_TRUE(next.journal.unfinished().empty());
    const JournalContents journal = test::journalOf(dir.dir);
    ASSERT_EQ(journal.entries.size(), 6001u);
    ASSERT_TRUE(journal.entries[3000].done);
    EXPECT_EQ(journal.entries[3000].done->id, id);
    EXPECT_TRUE(journal.entries[3000].done->recovered);
}

TEST(Recovery, AnEntryWhoseLocksAnotherTerminalHoldsIsLeftToIt) {
    SaveDir dir;
    PosixFileIo io;
    JournalTerminal stopped(dir.dir, io);
    const std::uint64_t id = leaveUnfinished(stopped, aSave());
    test::OtherProcess owner([&](test::OtherProcess& self) {
        PosixFileIo own;
        NamedLocks locks(own, dir.dir.path() / kLockFileName);
        locks.take(permitNumberLock(), LockKind::Exclusive, LockWait::Wait);
        self.tell('H');
        self.listen();
    });
    ASSERT_EQ(owner.heard(), 'H');

    JournalTerminal next(dir.dir, io);
    next.journal.recover(next.files);
    EXPECT_EQ(test::dataFiles(dir.dir), dir.before());
    EXPECT_EQ(next.journal.unfinished(), std::vector<std::uint64_t>{id});
    EXPECT_FALSE(test::journalOf(dir.dir).entries.at(0).done);

    // Its holder is killed: the next recovery, with nothing new in the journal, finishes it.
    owner.kill();
    next.journal.recover(next.files);
    EXPECT_EQ(test::dataFiles(dir.dir), dir.after());
    EXPECT_TRUE(test::journalOf(dir.dir).entries.at(0).done);
    EXPECT_TRUE(next.journal.unfinished().empty());
}

// A terminal read an edit's entry while its terminal was still at it; that terminal finished it
// and let its claim go, and a later edit put the value back, before this one came to try the
// claim. The entry is done: its slot is not written again over the later edit, and it gets no
// second done mark.
TEST(Recovery, AnEntryItsTerminalFinishedSinceTheJournalWasReadIsNotDoneAgain) {
    SaveDir dir;
    PosixFileIo io;
    const PermitRecord first = PermitRecord::fromBytes(test::permitBytes(1000));
    PermitRecord raised = first;
    raised.constructionValue.set("640000");
    JournalTerminal owner(dir.dir, io);
    JournalEntry edit;
    edit.time = "2026-12-22T00:00:00+00:00";
    edit.action = "edit";
    edit.permit = 1000;
    edit.locks = {claimLock(1000)};
    edit.steps = {PutSlot{"BUILDING.DBF", 1, first.bytes(), raised.bytes()}};
    std::optional<LockSet> claim = LockSet::tryTake(owner.locks, edit.locks);
    ASSERT_TRUE(claim);
    const std::uint64_t id = leaveUnfinished(owner, edit);

    // Just before the other terminal tries the claim, its terminal finishes it (the slot, the
    // done mark, the claim let go), and the later edit is made.
    TestFileIo seen(io);
    seen.before(
        [](const FileOperation& operation) {
            return operation.kind == FileOperation::Kind::Lock &&
                   operation.offset == claimLock(1000).offset;
        },
        [&] {
            dir.dir.write("BUILDING.DBF", raised.bytes());
            owner.journal.file().append([&](std::uint64_t) { return doneJson({id, false}); });
            claim.reset();
            test::JournalEntries(dir.dir).edit(first);
        });
    JournalTerminal other(dir.dir, seen);
    other.journal.recover(other.files);
    EXPECT_EQ(dir.dir.read("BUILDING.DBF"), first.bytes()) << "the later edit is kept";
    const JournalContents journal = test::journalOf(dir.dir);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_FALSE(journal.entries[0].done->recovered);
    std::size_t doneMarks = 0;
    for (const auto& line : parseJournalLines(dir.dir.read(kJournalFile), 0).lines) {
        if (doneFromJson(line.record)) ++doneMarks;
    }
    EXPECT_EQ(doneMarks, 2u) << "one done mark for each entry";
    EXPECT_TRUE(other.journal.unfinished().empty());
}

TEST(Recovery, EachRecoveryReadsOnlyWhatTheJournalGainedSince) {
    SaveDir dir;
    dir.dir.write("KIVARO61.JNL", "0bad0bad {\"done\":1}\r\n");
    PosixFileIo io;
    JournalTerminal terminal(dir.dir, io);
    terminal.journal.recover(terminal.files);
    terminal.journal.recover(terminal.files);
    EXPECT_EQ(terminal.journal.damagedLines(), 1u);

    JournalTerminal other(dir.dir, io);
    leaveUnfinished(other, aSave());
    terminal.journal.recover(terminal.files);
    EXPECT_EQ(test::dataFiles(dir.dir), dir.after());
    EXPECT_EQ(terminal.journal.damagedLines(), 1u);
}

TEST(Recovery, AChangeWhoseCommitFailedIsLeftToItWhileItLasts) {
    // The disk fails from the n-th operation of the commit on, for the first n at which the
    // entry is on the disk and no data file is touched yet.
    for (std::uint64_t n = 1;; ++n) {
        SaveDir dir;
        PosixFileIo host;
        TestFileIo io(host);
        JournalTerminal terminal(dir.dir, io);
        Change save(terminal.journal, terminal.files, kClerk, "new permit", 1001,
                    {permitNumberLock()});
        save.putSlot(2, PermitRecord::fromBytes(test::permitBytes(1001)));
        save.raiseHighestNumber(1001);
        io.failAt(io.count() + n, EIO, 1000);
        EXPECT_THROW(save.commit(), Failure);
        io.failAt(0, 0, 0);
        if (test::journalOf(dir.dir).entries.empty()) continue;
        ASSERT_EQ(test::dataFiles(dir.dir), dir.before()) << "failed at " << n;

        // Another change of this terminal meanwhile, under another lock, finishes nothing of it.
        {
            Change note(terminal.journal, terminal.files, kClerk, "note", 1000,
                        {historyLock(1000)});
            note.appendLines("notes.txt", {"x"});
            note.commit();
        }
        EXPECT_EQ(test::dataFiles(dir.dir).count("HINUM.SAV"), 1u);
        EXPECT_EQ(test::dataFiles(dir.dir).at("HINUM.SAV"), "1000\r\n");
        EXPECT_FALSE(test::journalOf(dir.dir).entries.at(0).done);
        save.commit();
        auto after = dir.after();
        after["notes.txt"] = "x\r\n";
        EXPECT_EQ(test::dataFiles(dir.dir), after);
        const JournalContents journal = test::journalOf(dir.dir);
        ASSERT_EQ(journal.entries.size(), 2u);
        ASSERT_TRUE(journal.entries[0].done);
        EXPECT_FALSE(journal.entries[0].done->recovered);
        break;
    }
}

TEST(Recovery, AnEntryThatFailsStopsOnlyTheChangesThatMustComeAfterIt) {
    SaveDir dir;
    PosixFileIo io;
    JournalTerminal stopped(dir.dir, io);
    JournalEntry note;
    note.time = "2026-12-22T00:00:00+00:00";
    note.action = "note";
    note.permit = 1000;
    note.locks = {historyLock(1000)};
    // Its folder was removed by hand: the step fails whenever it is tried.
    note.steps = {AppendLines{"gone\\01000", 0, {"\"01000122226*\",\"REAR DOOR\""}}};
    const std::uint64_t stuck = leaveUnfinished(stopped, note);
    leaveUnfinished(stopped, aSave());

    JournalTerminal next(dir.dir, io);
    next.journal.recover(next.files);
    EXPECT_EQ(next.journal.failedEntries(), 1u);
    EXPECT_EQ(next.journal.unfinished(), std::vector<std::uint64_t>{stuck});
    EXPECT_EQ(test::dataFiles(dir.dir), dir.after());

    EXPECT_NO_THROW(Change(next.journal, next.files, kClerk, "edit", 1000, {claimLock(1000)}));
    try {
        const Change change(next.journal, next.files, kClerk, "note", 1000, {historyLock(1000)});
        ADD_FAILURE() << "a change of the history went before the note it must follow";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, failure::kPathNotFound);
    }
    EXPECT_FALSE(next.locks.holds(historyLock(1000)));
}

}  // namespace
}  // namespace kv
