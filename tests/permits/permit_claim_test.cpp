#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "inspections/inspection_report.h"
#include "journal/lock_set.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"
#include "support/expected_screen.h"
#include "support/flow_terminal.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/summary_screens.h"

// Two terminals and one permit: the edit claims it from E to the answer of its save question.
namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;  // permit 1234 with first permit number 1000

class EditOnTwoTerminals : public ::testing::Test {
  protected:
    EditOnTwoTerminals() { prepareInspections(dir); }

    bool otherCanClaim() { return LockSet::tryTake(other.locks(), {claimLock(1234)}).has_value(); }

    DataDir dir;
    FlowTerminal other{dir};
};

TEST_F(EditOnTwoTerminals, ThePermitBeingChangedElsewhereIsRefusedAndCanStillBeViewed) {
    std::optional<LockSet> editing = LockSet::tryTake(other.locks(), {claimLock(1234)});
    ASSERT_TRUE(editing);
    const std::string before = dir.read("BUILDING.DBF");
    const ReplayRun run = replay(dir, "V1234<Enter>E<snap> <snap>B<snap>OEF640000<Enter>Y<snap>",
                                 {}, [&](const ScreenSnapshot& snap) {
                                     // The other terminal is done with it by the time page 2 is
                                     // shown.
                                     if (snap.number == 3) editing.reset();
                                 });
    EXPECT_TRUE(showsScreen(run.screen(1), beingChangedScreen("01234")));
    EXPECT_TRUE(showsScreen(run.screen(2), sampleInPermitView()));
    EXPECT_EQ(run.screen(3).bytes(1, 4, 25), "PAGE 2 - PERMIT NO. 01234") << "page 2 opens";
    EXPECT_EQ(storedPermit(dir, kSampleSlot).constructionValue.trimmed(), "640000")
        << "changed once the other terminal was done";
    EXPECT_EQ(journalOf(dir).entries.size(), 1u);
    EXPECT_NE(dir.read("BUILDING.DBF"), before);
}

TEST_F(EditOnTwoTerminals, AnEditHoldsThePermitUntilItsSaveQuestionIsAnswered) {
    bool claimedWhileAsked = true;
    bool claimedAfter = false;
    std::string readMeanwhile;
    replay(dir, "V1234<Enter><snap>EF640000<Enter><snap>Y<snap>", {},
           [&](const ScreenSnapshot& snap) {
               if (snap.number == 2) {
                   claimedWhileAsked = otherCanClaim();
                   // Readers never wait for an edit: the other terminal reads the permit as
                   // stored.
                   PosixFileIo io;
                   JournalTerminal reader(dir, io);
                   readMeanwhile = PermitFile(reader.files, dataPathOf(dir) + "BUILDING.DBF")
                                       .read(kSampleSlot)
                                       .constructionValue.str();
               }
               if (snap.number == 3) claimedAfter = otherCanClaim();
           });
    EXPECT_FALSE(claimedWhileAsked);
    EXPECT_EQ(readMeanwhile, "   85000");
    EXPECT_TRUE(claimedAfter);
}

// The other terminal sets the status of the permit shown here; the edit started afterwards
// starts from the permit as it stands and leaves the status as the other terminal set it.
TEST_F(EditOnTwoTerminals, AnEditKeepsTheStatusSetElsewhereAfterThePermitWasShown) {
    const ReplayRun run = replay(dir, "V1234<Enter><snap>E<snap>F640000<Enter>Y<snap>", {},
                                 [&](const ScreenSnapshot& snap) {
                                     if (snap.number != 1) return;
                                     // Action 2 closes the permit.
                                     other.run([](Context& ctx) { inspectionReport(ctx); },
                                               "0123412222610000201<Enter><Enter>YY");
                                 });
    EXPECT_EQ(run.screen(2).bytes(16, 60, 21), " (U)PERMIT CLOSED    ")
        << "the permit as it stands, under the edit's question";
    const PermitRecord stored = storedPermit(dir, kSampleSlot);
    EXPECT_EQ(stored.constructionValue.trimmed(), "640000");
    EXPECT_EQ(stored.permitStatus.str(), "2");

    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].entry.action, "inspection report");
    const JournalEntry& edit = journal.entries[1].entry;
    EXPECT_EQ(edit.action, "edit");
    EXPECT_EQ(edit.changes,
              (std::vector<FieldChange>{{"constructionValue", "   85000", "640000"}}));
}

}  // namespace
}  // namespace kv::test
