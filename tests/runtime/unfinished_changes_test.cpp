#include <gtest/gtest.h>

#include <string>

#include "journal/journal_entry.h"
#include "journal/journal_file.h"
#include "platform/posix_file_io.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

// What a terminal that stopped left half done is finished by the next start-up, before anything
// is read: the permit a save left without its HINUM.SAV counts, and is offered the next number.
namespace kv::test {
namespace {

TEST(UnfinishedChanges, TheStartUpFinishesThemBeforeTheHighestNumberIsRead) {
    DataDir dir;
    storeSample(dir);  // permit 1234, HINUM.SAV 1234
    PermitRecord saved = samplePermit();
    saved.permitNumber.set("01235");
    // The save wrote its entry, and stopped before its slot and HINUM.SAV.
    JournalEntry entry;
    entry.time = "2026-12-22T00:00:00+00:00";
    entry.user = "clerk";
    entry.terminal = "pts/1";
    entry.action = "new permit";
    entry.permit = 1235;
    entry.locks = {permitNumberLock()};
    entry.steps = {PutSlot{"BUILDING.DBF", 236, std::string(512, '\0'), saved.bytes()},
                   RaiseHighestNumber{"HINUM.SAV", 1235}};
    {
        PosixFileIo io;
        JournalTerminal stopped(dir, io);
        stopped.journal.file().append([&](std::uint64_t offset) {
            entry.id = offset;
            return entryJson(entry);
        });
    }

    const ReplayRun run = replay(dir, "E<snap>");
    EXPECT_EQ(run.screen(1).bytes(2, 10, 29), "ENTER PERMIT NUMBER. -  1236B");
    EXPECT_EQ(storedPermit(dir, 236).bytes(), saved.bytes());
    EXPECT_EQ(dir.read("HINUM.SAV"), "1235\r\n");
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    ASSERT_TRUE(journal.entries[0].done);
    EXPECT_TRUE(journal.entries[0].done->recovered);
}

}  // namespace
}  // namespace kv::test
