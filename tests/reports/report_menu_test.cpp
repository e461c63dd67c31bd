#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"

// The report menu reached by main menu R, its keys, and the introductions of the reports.
namespace kv::test {
namespace {

bool showsReportMenu(const ScreenSnapshot& s) {
    return s.bytes(6, 35, 12) == "REPORT MENU " &&
           s.bytes(9, 22, 39) == "S - SUMMARY OF BUILDING PERMIT ACTIVITY";
}

bool showsMainMenu(const ScreenSnapshot& s) {
    return s.bytes(4, 36, 9) == "MAIN MENU";
}

TEST(ReportMenu, OffersTheFourReports) {
    DataDir dir;
    const ReplayRun run = replay(dir, "R<snap>");
    const ScreenSnapshot& menu = run.screen(1);
    EXPECT_EQ(menu.bytes(7, 16, 3), "\xC9\xCD\xCD");  // the frame: rows 7 to 17, columns 16 to 65
    EXPECT_EQ(menu.bytes(17, 64, 2), "\xCD\xBC");
    EXPECT_EQ(menu.bytes(9, 22, 39), "S - SUMMARY OF BUILDING PERMIT ACTIVITY");
    EXPECT_EQ(menu.bytes(10, 22, 40), "C - CENSUS REPORT (US Dept. of Commerce)");
    EXPECT_EQ(menu.bytes(11, 22, 42), "R - CUSTOM REPORT (Design your own report)");
    EXPECT_EQ(menu.bytes(12, 22, 30), "I - INSPECTION ACTIVITY REPORT");
    EXPECT_EQ(menu.bytes(15, 22, 21), "Q = QUIT THIS SECTION");
    EXPECT_EQ(menu.attr(6, 35), 0x71);
    EXPECT_EQ(menu.attr(9, 22), 0x74);
    EXPECT_EQ(menu.attr(1, 1), 0x71);
}

TEST(ReportMenu, KeysItDoesNotActOnLeaveItWaitingAndQLeavesForTheMainMenu) {
    DataDir dir;
    const ReplayRun run = replay(dir, "RZ7<F1><Esc><snap>q<snap>");
    EXPECT_TRUE(showsReportMenu(run.screen(1)));
    EXPECT_TRUE(showsMainMenu(run.screen(2)));
}

TEST(ReportMenu, CensusIntroductionAsksBeforeTheReport) {
    DataDir dir;
    const ReplayRun run = replay(dir, "RC<snap>X<snap>n<snap>");
    const ScreenSnapshot& intro = run.screen(1);
    EXPECT_TRUE(shows(intro, 4, 34, "CENSUS REPORT"));
    EXPECT_EQ(intro.bytes(7, 10, 62),
              "THIS REPORT COMPILES INFORMATION WHICH CAN BE USED TO COMPLETE");
    EXPECT_TRUE(
        shows(intro, 13, 10, "CATEGORY MAY ALSO BE PRINTED. REPORT IS ABOUT 10 PAGES LONG."));
    EXPECT_EQ(intro.bytes(16, 28, 25), "PREPARE REPORT NOW? (Y/N)");
    EXPECT_EQ(intro.attr(7, 10), 0x71);
    EXPECT_EQ(intro.attr(16, 28), 0x74);
    EXPECT_EQ(run.screen(2).bytes(16, 28, 25), "PREPARE REPORT NOW? (Y/N)");
    EXPECT_TRUE(showsReportMenu(run.screen(3)));
}

TEST(ReportMenu, SummaryGoesStraightToThePeriod) {
    DataDir dir;
    const ReplayRun run = replay(dir, "RS<snap>");
    EXPECT_EQ(run.screen(1).bytes(12, 17, 13), "SEARCH FROM: ");
}

TEST(ReportMenu, InspectionActivityDeclinedGoesToTheMainMenu) {
    DataDir dir;
    const ReplayRun run = replay(dir, "RI<snap>Xn<snap>");
    const ScreenSnapshot& intro = run.screen(1);
    EXPECT_EQ(intro.bytes(6, 28, 25), "INSPECTION SUMMARY REPORT");
    EXPECT_EQ(intro.bytes(9, 15, 47), "THIS REPORT WILL SUMMARIZE ALL INSPECTIONS DONE");
    EXPECT_TRUE(shows(intro, 10, 15, "DURING A GIVEN TIME PERIOD. RESULTS WILL BE SHOWN"));
    EXPECT_EQ(intro.bytes(11, 15, 39), "ON THE SCREEN, AND MAY ALSO BE PRINTED.");
    EXPECT_EQ(intro.bytes(13, 24, 32), "DO YOU WISH TO PROCEED?    (Y/N)");
    EXPECT_EQ(intro.attr(13, 24), 0x74);
    EXPECT_EQ(intro.attr(13, 51), 0xF4);  // blinking red on white
    EXPECT_TRUE(showsMainMenu(run.screen(2)));
}

}  // namespace
}  // namespace kv::test
