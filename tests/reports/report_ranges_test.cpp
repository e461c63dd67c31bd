#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

// The period and permit-range dialogs as the census pass and the inspection activity report
// ask them, seen through the permits the pass lists and the screens.
namespace kv::test {
namespace {

constexpr int kEditColours = 0x1F;  // 15 on 9, shown as 15 on 1

// Permits 1000 (the first number) to 1005, all of December 2026.
void storeSix(const DataDir& dir) {
    std::vector<PermitRecord> permits;
    for (int n = 1000; n <= 1005; ++n) permits.push_back(permit(n, "101101", "85000"));
    storeIssued(dir, 1005, permits);
}

// The permit numbers the census pass listed, in scan order.
std::vector<int> listedPermits(const DataDir& dir, std::string_view rangeKeys) {
    std::vector<int> numbers;
    replay(dir, "RS12-01-2026<Enter>12-31-2026<Enter>" + std::string(rangeKeys) + "<snap>", {},
           [&](const ScreenSnapshot& snap) {
               if (snap.number != 1 || !dir.exists("~dump.tmp")) return;
               for (const std::string& line : lines(dir.read("~dump.tmp"))) {
                   numbers.push_back(std::stoi(line.substr(0, 14)));
               }
           });
    return numbers;
}

TEST(PermitRange, ChosenNumbersAreScannedFromTheHigherDown) {
    DataDir dir;
    storeSix(dir);
    const struct {
        const char* keys;
        std::vector<int> listed;
    } cases[] = {
        {"<Enter><Enter>", {1005, 1004, 1003, 1002, 1001, 1000}},
        {"1004<Enter>1002<Enter>", {1004, 1003, 1002}},
        {"1002<Enter>1004<Enter>", {1004, 1003, 1002}},  // given in either order
        {"1003<Enter><Enter>", {1003, 1002, 1001, 1000}},
        {"<Enter>1005<Enter>", {1005}},
        {"9999<Enter>1003<Enter><Enter>", {1003, 1002, 1001, 1000}},  // start asked again
        {"1003<Enter>999<Enter>1001<Enter>", {1003, 1002, 1001}},     // end asked again
        {"1003<Enter>1006<Enter>1002<Enter>", {1003, 1002}},
        {"1002.5<Enter>1000.5<Enter>", {1002, 1001, 1000}},  // halves to the even number
    };
    for (const auto& c : cases) EXPECT_EQ(listedPermits(dir, c.keys), c.listed) << c.keys;
}

TEST(PermitRange, ShowsTheDefaultsInTheEditColours) {
    DataDir dir;
    storeSix(dir);
    const ReplayRun run =
        replay(dir, "RS12-01-2026<Enter>12-31-2026<Enter><snap>1003<Enter><snap>");
    const ScreenSnapshot& start = run.screen(1);
    EXPECT_EQ(start.bytes(8, 26, 29), "SELECT PERMIT RANGE TO SEARCH");
    EXPECT_EQ(start.bytes(12, 23, 17), "SEARCH FROM: 1005");
    EXPECT_EQ(start.bytes(13, 36, 5), "*****");
    EXPECT_EQ(start.attr(12, 23), 0x74);
    EXPECT_EQ(start.attr(12, 36), kEditColours);
    EXPECT_EQ(start.attr(12, 40), 0x74);
    EXPECT_EQ(start.bytes(17, 5, 69),
              "NUMBER RANGE MUST INCLUDE ALL PERMITS ISSUED DURING PERIOD COVERED BY");
    EXPECT_EQ(start.attr(17, 5), 0x71);
    EXPECT_EQ(start.bytes(19, 5, 66),
              "BE SEARCHED, WHICH MAY BE TIME CONSUMING IF THE DATABASE IS LARGE.");

    const ScreenSnapshot& end = run.screen(2);
    EXPECT_EQ(end.bytes(12, 23, 32), "SEARCH FROM: 1003       TO: 1000");
    EXPECT_EQ(end.attr(12, 36), 0x74);
    EXPECT_EQ(end.attr(12, 51), kEditColours);
    EXPECT_EQ(end.bytes(13, 51, 5), "*****");
}

TEST(PermitRange, AStartOutsideRedrawsTheScreenAnEndOutsideAsksOnlyTheEnd) {
    DataDir dir;
    storeSix(dir);
    const ReplayRun run = replay(dir,
                                 "RS12-01-2026<Enter>12-31-2026<Enter>9999<snap><Enter><snap>"
                                 "1003<Enter>999<snap><Enter><snap>");
    EXPECT_EQ(run.screen(1).bytes(12, 36, 5), "9999 ");  // typed over the default
    const ScreenSnapshot& again = run.screen(2);
    EXPECT_EQ(again.bytes(12, 23, 24), "SEARCH FROM: 1005       ");
    EXPECT_EQ(again.attr(12, 36), kEditColours);
    EXPECT_EQ(run.screen(3).bytes(12, 51, 4), "999 ");
    const ScreenSnapshot& endAgain = run.screen(4);
    EXPECT_EQ(endAgain.bytes(12, 23, 32), "SEARCH FROM: 1003       TO: 1000");
    EXPECT_EQ(endAgain.attr(12, 51), kEditColours);
}

TEST(PermitRange, WithNoPermitIssuedSaysSoAndGoesBack) {
    DataDir dir;  // no HINUM.SAV: the highest number is one below the first
    const ReplayRun census = replay(dir, "RCY12-01-2026<Enter>12-31-2026<Enter><snap> <snap>");
    const ScreenSnapshot& notice = census.screen(1);
    EXPECT_EQ(notice.bytes(11, 23, 30), "NO PERMIT HAS BEEN ISSUED YET:");
    EXPECT_EQ(notice.bytes(12, 23, 27), "THERE IS NOTHING TO REPORT.");
    EXPECT_EQ(notice.bytes(24, 50, 16), "press any key...");
    EXPECT_EQ(census.screen(2).bytes(6, 35, 12), "REPORT MENU ");
    EXPECT_TRUE(census.printed.empty());

    const ReplayRun activity = replay(dir, "RIY12-01-2026<Enter>12-31-2026<Enter><snap> <snap>");
    EXPECT_EQ(activity.screen(1).bytes(11, 23, 30), "NO PERMIT HAS BEEN ISSUED YET:");
    EXPECT_EQ(activity.screen(2).bytes(4, 36, 9), "MAIN MENU");
}

TEST(DateRange, AsksFromThenThroughAndAnEmptyAnswerEndsTheReport) {
    DataDir dir;
    storeSix(dir);
    const ReplayRun census = replay(dir, "RCY<snap><Enter><snap>12-31-2026<Enter><snap>");
    const ScreenSnapshot& from = census.screen(1);
    EXPECT_EQ(from.bytes(8, 28, 27), "ENTER DATE RANGE FOR REPORT");
    EXPECT_EQ(from.bytes(12, 17, 13), "SEARCH FROM: ");
    EXPECT_EQ(from.bytes(13, 30, 10), "** ** ****");
    EXPECT_EQ(from.attr(12, 17), 0x74);
    EXPECT_EQ(from.cursorColumn, 30);
    const ScreenSnapshot& through = census.screen(2);
    EXPECT_EQ(through.bytes(12, 45, 9), "THROUGH: ");
    EXPECT_EQ(through.bytes(13, 30, 10), std::string(10, ' '));
    EXPECT_EQ(through.bytes(13, 54, 10), "** ** ****");
    EXPECT_EQ(through.cursorColumn, 54);
    EXPECT_EQ(census.screen(3).bytes(6, 35, 12), "REPORT MENU ");

    const ReplayRun summary = replay(dir, "RS12-01-2026<Enter><Enter><snap>");
    EXPECT_EQ(summary.screen(1).bytes(6, 35, 12), "REPORT MENU ");
    const ReplayRun activity = replay(dir, "RIY<Enter>12-31-2026<Enter><snap>");
    EXPECT_EQ(activity.screen(1).bytes(4, 36, 9), "MAIN MENU");
    for (const ReplayRun* run : {&census, &summary, &activity}) EXPECT_TRUE(run->printed.empty());
}

TEST(DateRange, AnEightCharacterDateReachesTheCensusPassAsTyped) {
    DataDir dir(markedPrinter());
    // "1/1/2026" compares its month as "1/": after January ("01"), before December ("12").
    storeIssued(dir, 1002,
                {permit(1001, "101101", "85000", "01-15-2026"),
                 permit(1002, "101101", "85000", "12-15-2026")});
    const ReplayRun run = replay(dir, summaryKeys("1/1/2026", "12-31-2026") + " N");
    EXPECT_NE(run.printed.find("SUMMARY\r\n" + B(37) + "1/1/2026 to 12-31-2026\r\n"),
              std::string::npos);
    EXPECT_NE(run.printed.find(L("Number of building permits issued during period = 1 ")),
              std::string::npos);
}

}  // namespace
}  // namespace kv::test
