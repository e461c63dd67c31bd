/*
 * Replays key sequences against a new data directory in each test and compares the numbered
 * snapshots with screens written out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"
#include "report_screens.h"
#include "support/menu_screens.h"

// The report menu reached by main menu R, its keys, and the introductions of the reports.
namespace kv::test {
namespace {

TEST(ReportMenu, OffersTheFourReports) {
    DataDir dir;
    EXPECT_TRUE(showsScreen(replay(dir, "R<snap>").screen(1), reportMenuScreen()));
}

TEST(ReportMenu, KeysItDoesNotActOnLeaveItWaitingAndQLeavesForTheMainMenu) {
    DataDir dir;
    // One snapshot follows Z, 7, F1 and Esc, so it shows where the four keys together leave the
    // program; the lower-case q then leads out.
    const ReplayRun run = replay(dir, "RZ7<F1><Esc><snap>q<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), reportMenuScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

TEST(ReportMenu, CensusIntroductionAsksBeforeTheReport) {
    DataDir dir;
    const ReplayRun run = replay(dir, "RC<snap>X<snap>n<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), censusIntroduction()));
    EXPECT_TRUE(showsScreen(run.screen(2), censusIntroduction()));  // other keys are ignored
    EXPECT_TRUE(showsScreen(run.screen(3), reportMenuScreen()));
}

TEST(ReportMenu, SummaryGoesStraightToThePeriod) {
    DataDir dir;
    // No Y stands between S and the snapshot, because S has no introduction to accept, unlike C
    // and I.
    const ReplayRun run = replay(dir, "RS<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), dateRangeScreen()));
}

TEST(ReportMenu, InspectionActivityDeclinedGoesToTheMainMenu) {
    DataDir dir;
    // X must not count as an answer, so the n after it still declines.
    const ReplayRun run = replay(dir, "RI<snap>Xn<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), activityIntroduction()));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

}  // namespace
}  // namespace kv::test
