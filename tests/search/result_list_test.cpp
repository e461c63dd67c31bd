// The search menu and the result list, driven from the main menu's S through the name search.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "search_fixtures.h"
#include "search_screens.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"
#include "support/summary_screens.h"

namespace kv::test {
namespace {

constexpr std::string_view kListBar = "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU  ";
constexpr std::string_view kPermitBar =
    "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU   B - SEE BACK  ";

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

// A permit of the tests opened from the list: the sample under its number and owner.
ExpectedScreen permitShown(std::string_view number, std::string_view owner) {
    return sampleSummaryScreen(kPermitBar, 6, number, owner);
}

bool showsListBar(const ScreenSnapshot& s) {
    return s.bytes(25, 14, static_cast<int>(kListBar.size())) == kListBar;
}

// Owners named SMITH and others on file; the name search for last name "smith" from the main
// menu finds those in the normal range.
class ResultList : public ::testing::Test {
  protected:
    ReplayRun search(std::string_view lastName, std::string_view keys) {
        return replay(dir, "SN<Enter>" + std::string(lastName) + "<Enter>" + std::string(keys));
    }

    DataDir dir;
};

TEST_F(ResultList, SearchMenuOffersTheTwoSearchesInLowerCaseToo) {
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const ReplayRun run = replay(dir, "S<snap>x<snap>q<snap>Sn<snap><Enter><Enter><snap>Sf<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), searchMenuScreen()));
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);  // a key not offered is ignored
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
    EXPECT_EQ(run.screen(4).bytes(6, 36, 11), "NAME SEARCH");
    EXPECT_TRUE(showsScreen(run.screen(5), mainMenuScreen())) << "both names blank";
    EXPECT_TRUE(showsScreen(run.screen(6), outputChoiceScreen()));
}

// On screen in ascending order, with the count line and the bar.
const ExpectedScreen kThreeHits{
    .text = R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
 01001   JOHN SMITH                    415 ELM STREET                        1
 01003   ANNA MARIA-LUIS Smith-Barnes  12-B NORTH RIVERSIDE BOULEVARD        10
 01005   bob SMITHERS
            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 3 ) --------



















               S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU
)",
    .roles = numberedRows({{25, line({{14, std::string(56, 'K')}})}}),
    .cursor = {25, 70},
};

TEST_F(ResultList, ThreeHitsAreStoredHighestFirstInSeventyTwoByteRecords) {
    PermitRecord a = ownedBy(1001, "JOHN", "SMITH");
    PermitRecord b = ownedBy(1003, "ANNA MARIA-LUIS", "Smith-Barnes");
    b.streetNumber.set("12-B");
    b.streetName.set("NORTH RIVERSIDE BOULEVARD");
    b.improvementType.set("10");
    PermitRecord c = ownedBy(1005, "bob", "SMITHERS");
    c.streetNumber.set("");
    c.streetName.set("");
    c.improvementType.set("");
    PermitFileImage().add(a).add(ownedBy(1002, "JOHN", "JONES")).add(b).add(c).writeTo(dir, 1005);

    const ReplayRun run = search("smith", "<snap>");
    EXPECT_EQ(run.workFile("~search.tmp"),
              resultRecord("01005", "bob", "SMITHERS", "", "", "") +
                  resultRecord("01003", "ANNA MARIA-LUIS", "Smith-Barnes", "12-B",
                               "NORTH RIVERSIDE BOULEVARD", "10") +
                  resultRecord("01001", "JOHN", "SMITH", "415", "ELM STREET", "1"));
    EXPECT_TRUE(showsScreen(run.screen(1), kThreeHits));
}

TEST_F(ResultList, OneHitOpensAtOnceAndBWaitsWhileOnlyTheListIsShown) {
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const ReplayRun run = search("smith", "<snap>b<snap>v<snap>");
    EXPECT_TRUE(showsListBar(run.screen(1)));
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);
    EXPECT_TRUE(showsScreen(run.screen(3), permitShown("01000", "JOHN SMITH")));
}

// Page 2 of a permit opened from the list, with ten calls: O at the MORE prompt and at the end
// comes back to the permit with the search's bar, B opens page 2 again, S a new search.
TEST_F(ResultList, PageTwoOfAPermitComesBackToTheResult) {
    PermitFileImage()
        .add(ownedBy(1000, "JOHN", "SMITH"))
        .add(ownedBy(1001, "ANN", "SMITH"))
        .writeTo(dir, 1001);
    std::filesystem::create_directory(dir.path() / "inspect.fil");
    std::string history;
    for (int n = 10; n <= 19; ++n) {
        history += "\"0100112" + std::to_string(n) + "26*\",\"CALL " + std::to_string(n) + "\"\r\n";
    }
    dir.write("inspect.fil/01001", history);
    const ReplayRun run = search("smith", "V1001<Enter>B<snap>O<snap>bM<snap>o<snap>S<snap>");
    const ScreenSnapshot& page = run.screen(1);
    EXPECT_EQ(page.bytes(1, 1, 54), "   PAGE 2 - PERMIT NO. 01001 --- INSPECTION RECORD ---");
    EXPECT_EQ(page.bytes(3, 1, 22), " 1 ) 12-10-26  CALL 10");
    EXPECT_EQ(page.bytes(21, 35, 10), "== MORE ==");
    EXPECT_TRUE(showsScreen(run.screen(2), permitShown("01001", "ANN SMITH")));
    EXPECT_EQ(run.screen(3).bytes(3, 1, 23), " 10 ) 12-19-26  CALL 19");
    EXPECT_TRUE(showsScreen(run.screen(4), permitShown("01001", "ANN SMITH")));
    EXPECT_TRUE(showsScreen(run.screen(5), searchMenuScreen()));
    EXPECT_FALSE(run.hasWorkFile("~search.tmp"));
}

TEST_F(ResultList, FortyHitsScrollAndTheCountLineSaysForty) {
    PermitFileImage image;
    for (std::int32_t n = 1000; n < 1040; ++n) image.add(ownedBy(n, "ANN", "SMITH"));
    image.writeTo(dir, 1039);
    const ScreenSnapshot list = search("smith", "<snap>").screen(1);
    // The heading and the first 17 hits have scrolled away; the last hit stands above the
    // count line.
    EXPECT_EQ(list.bytes(1, 1, 9), " 01017   ");
    EXPECT_EQ(list.bytes(23, 1, 9), " 01039   ");
    EXPECT_EQ(row(list, 24),
              "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 40 ) --------" +
                  std::string(9, ' '));
    EXPECT_TRUE(showsListBar(list));
}

TEST_F(ResultList, ViewWhichPermitTakesAnyNumberInTheRange) {
    PermitFileImage()
        .add(ownedBy(1000, "JOHN", "SMITH"))
        .add(ownedBy(1001, "JOHN", "JONES"))
        .add(ownedBy(1002, "ANN", "SMITH"))
        .writeTo(dir, 1002);
    const ReplayRun run =
        search("smith", "V<snap>999<Enter><snap>1003<Enter><snap>1001<Enter><snap>");
    // The list shown again, row 25 cleared from column 13 in red on white for the prompt.
    const ExpectedScreen prompt{.text = R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
 01000   JOHN SMITH                    415 ELM STREET                        1
 01002   ANN SMITH                     415 ELM STREET                        1
            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 2 ) --------




















                             VIEW WHICH PERMIT ?)",
                                .roles = numberedRows({{25, line({{13, std::string(60, 'P')}})}}),
                                .cursor = {25, 50}};
    // Below the first permit and above the highest: asked again over the list drawn again.
    for (std::size_t n : {1u, 2u, 3u}) EXPECT_TRUE(showsScreen(run.screen(n), prompt)) << n;
    // In the range but not in the list.
    EXPECT_TRUE(showsScreen(run.screen(4), permitShown("01001", "JOHN JONES")));
}

TEST_F(ResultList, SStartsANewSearchFromAnEmptyCount) {
    PermitFileImage()
        .add(ownedBy(1000, "JOHN", "SMITH"))
        .add(ownedBy(1001, "ANN", "SMITH"))
        .add(ownedBy(1002, "ANN", "JONES"))
        .writeTo(dir, 1002);
    const std::string stale = resultRecord("01001", "ANN", "SMITH", "415", "ELM STREET", "1") +
                              resultRecord("01000", "JOHN", "SMITH", "415", "ELM STREET", "1");
    // While the search menu waits after S, records of an earlier search are left in the file.
    const ReplayRun run =
        replay(dir, "SN<Enter>smith<Enter>s<snap>N<Enter>jones<Enter><snap>V<snap>", {},
               [&](const ScreenSnapshot& s) {
                   if (s.number == 1) dir.write(std::string(kWorkFolder) + "/~search.tmp", stale);
               });
    EXPECT_TRUE(showsScreen(run.screen(1), searchMenuScreen()));
    const ScreenSnapshot& list = run.screen(2);
    EXPECT_EQ(list.bytes(2, 1, 9), " 01002   ");
    EXPECT_EQ(list.bytes(3, 1, 70),
              "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 1 ) --------");
    EXPECT_EQ(list.bytes(4, 1, 80), std::string(80, ' '));
    // One hit: V opens it without the prompt.
    EXPECT_TRUE(showsScreen(run.screen(3), permitShown("01002", "ANN JONES")));
    EXPECT_EQ(run.workFile("~search.tmp"),
              resultRecord("01002", "ANN", "JONES", "415", "ELM STREET", "1") + stale.substr(72));
}

TEST_F(ResultList, MDeletesTheListAndReturnsToTheMainMenu) {
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const ReplayRun run = search("smith", "<snap>m<snap>");
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
    EXPECT_FALSE(run.hasWorkFile("~search.tmp"));
}

TEST_F(ResultList, NoHitShowsTheNotFoundScreenAndAnyKeyTheMainMenu) {
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const ReplayRun run = search("brown", "<snap>x<snap>");
    EXPECT_TRUE(showsScreen(
        run.screen(1), {.text = numberedRows(
                            {{10, "                    NAME NOT FOUND IN PERMIT RANGE SEARCHED."},
                             {11, "                      PRESS ANY KEY TO RETURN TO MAIN MENU."}}),
                        .cursor = {11, 60}}));
    EXPECT_TRUE(run.logged("beep"));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

}  // namespace
}  // namespace kv::test
