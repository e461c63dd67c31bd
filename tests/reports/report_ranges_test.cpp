#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "report_screens.h"
#include "support/menu_screens.h"

// The period and permit-range dialogs as the census pass and the inspection activity report
// ask them, seen through the permits the pass lists and the screens.
namespace kv::test {
namespace {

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
               const std::string listing = std::string(kWorkFolder) + "/~dump.tmp";
               if (snap.number != 1 || !dir.exists(listing)) return;
               for (const std::string& line : lines(dir.read(listing))) {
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

// The end asked for once the start is accepted: the start written back in red on white, the
// first permit number offered in the edit-field colours.
ExpectedScreen endAsked(std::string_view start) {
    return over(permitRangeScreen(),
                {{12, 36, std::string(start) + "       ", 'P'},
                 {12, 47, "TO:             ", 'P'},
                 {13, 51, "*****", 'P'},
                 {12, 51, "1000", 'F'}},
                {12, 55});
}

TEST(PermitRange, ShowsTheDefaultsInTheEditColours) {
    DataDir dir;
    storeSix(dir);
    const ReplayRun run =
        replay(dir, "RS12-01-2026<Enter>12-31-2026<Enter><snap>1003<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), permitRangeScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), endAsked("1003")));
}

TEST(PermitRange, AStartOutsideRedrawsTheScreenAnEndOutsideAsksOnlyTheEnd) {
    DataDir dir;
    storeSix(dir);
    const ReplayRun run = replay(dir,
                                 "RS12-01-2026<Enter>12-31-2026<Enter>9999<snap><Enter><snap>"
                                 "1003<Enter>999<snap><Enter><snap>");
    // Typed over the default, in red on white over seven blanks.
    EXPECT_TRUE(showsScreen(run.screen(1),
                            over(permitRangeScreen(), {{12, 36, "9999   ", 'P'}}, {12, 40})));
    EXPECT_TRUE(showsScreen(run.screen(2), permitRangeScreen()));
    EXPECT_TRUE(
        showsScreen(run.screen(3), over(endAsked("1003"), {{12, 51, "999    ", 'P'}}, {12, 54})));
    EXPECT_TRUE(showsScreen(run.screen(4), endAsked("1003")));
}

// The range dialog's box says there is nothing to report, in red on white.
const ExpectedScreen kNothingIssued{
    .text = R"(







                         SELECT PERMIT RANGE TO SEARCH
                ╔══════════════════════════════════════════════╗
                ║                                              ║
                ║     NO PERMIT HAS BEEN ISSUED YET:           ║
                ║     THERE IS NOTHING TO REPORT.              ║
                ║                                              ║
                ║                                              ║
                ╚══════════════════════════════════════════════╝








                                                 press any key...
)",
    .roles = R"(










                      PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                      PPPPPPPPPPPPPPPPPPPPPPPPPPP.











                                                 PPPPPPPPPPPPPPPP.
)",
    .cursor = {24, 66},
};

TEST(PermitRange, WithNoPermitIssuedSaysSoAndGoesBack) {
    DataDir dir;  // no HINUM.SAV: the highest number is one below the first
    const ReplayRun census = replay(dir, "RCY12-01-2026<Enter>12-31-2026<Enter><snap> <snap>");
    EXPECT_TRUE(showsScreen(census.screen(1), kNothingIssued));
    EXPECT_TRUE(showsScreen(census.screen(2), reportMenuScreen()));
    EXPECT_TRUE(census.printed.empty());

    const ReplayRun activity = replay(dir, "RIY12-01-2026<Enter>12-31-2026<Enter><snap> <snap>");
    EXPECT_TRUE(showsScreen(activity.screen(1), kNothingIssued));
    EXPECT_TRUE(showsScreen(activity.screen(2), mainMenuScreen()));
}

TEST(DateRange, AsksFromThenThroughAndAnEmptyAnswerEndsTheReport) {
    DataDir dir;
    storeSix(dir);
    const ReplayRun census = replay(dir, "RCY<snap><Enter><snap>12-31-2026<Enter><snap>");
    EXPECT_TRUE(showsScreen(census.screen(1), dateRangeScreen()));
    // The first mask erased, the second one under the answer.
    EXPECT_TRUE(showsScreen(census.screen(2), over(dateRangeScreen(),
                                                   {{13, 30, std::string(10, ' '), 'P'},
                                                    {13, 54, "** ** ****", 'P'},
                                                    {12, 45, "THROUGH: ", 'P'}},
                                                   {12, 54})));
    EXPECT_TRUE(showsScreen(census.screen(3), reportMenuScreen()));

    const ReplayRun summary = replay(dir, "RS12-01-2026<Enter><Enter><snap>");
    EXPECT_TRUE(showsScreen(summary.screen(1), reportMenuScreen()));
    const ReplayRun activity = replay(dir, "RIY<Enter>12-31-2026<Enter><snap>");
    EXPECT_TRUE(showsScreen(activity.screen(1), mainMenuScreen()));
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
