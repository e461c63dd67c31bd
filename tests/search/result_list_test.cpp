// The search menu and the result list, driven from the main menu's S through the name search.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "search_fixtures.h"
#include "search_screens.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

constexpr std::string_view kListBar = "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU  ";
constexpr std::string_view kPermitBar =
    "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU   B - SEE BACK  ";

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

bool showsPermit(const ScreenSnapshot& s, std::string_view number) {
    return s.bytes(1, 10, 61) == "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO." +
                                     std::string(number) + "B   " &&
           s.bytes(25, 6, static_cast<int>(kPermitBar.size())) == kPermitBar;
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
    EXPECT_EQ(dir.read("~search.tmp"),
              resultRecord("01005", "bob", "SMITHERS", "", "", "") +
                  resultRecord("01003", "ANNA MARIA-LUIS", "Smith-Barnes", "12-B",
                               "NORTH RIVERSIDE BOULEVARD", "10") +
                  resultRecord("01001", "JOHN", "SMITH", "415", "ELM STREET", "1"));
    // On screen in ascending order, with the count line and the bar.
    EXPECT_TRUE(showsScreen(run.screen(1),
                            {.text = R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
 01001   JOHN SMITH                    415 ELM STREET                        1
 01003   ANNA MARIA-LUIS Smith-Barnes  12-B NORTH RIVERSIDE BOULEVARD        10
 01005   bob SMITHERS
            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 3 ) --------



















               S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU
)",
                             .roles = numberedRows({{25, line({{14, std::string(56, 'K')}})}}),
                             .cursor = {25, 70}}));
}

TEST_F(ResultList, OneHitOpensAtOnceAndBWaitsWhileOnlyTheListIsShown) {
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const ReplayRun run = search("smith", "<snap>b<snap>v<snap>");
    EXPECT_TRUE(showsListBar(run.screen(1)));
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);
    const ScreenSnapshot& permit = run.screen(3);
    EXPECT_TRUE(showsPermit(permit, "01000"));
    EXPECT_EQ(permit.bytes(10, 1, 14), "(J) JOHN SMITH");
    EXPECT_EQ(permit.attr(10, 1), 0x30);
    EXPECT_EQ(permit.attr(25, 6), 0x0F);
    EXPECT_EQ(permit.border, 1);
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
    EXPECT_TRUE(showsPermit(run.screen(2), "01001"));
    EXPECT_EQ(run.screen(2).bytes(10, 1, 13), "(J) ANN SMITH");
    EXPECT_EQ(run.screen(3).bytes(3, 1, 23), " 10 ) 12-19-26  CALL 19");
    EXPECT_TRUE(showsPermit(run.screen(4), "01001"));
    EXPECT_TRUE(showsScreen(run.screen(5), searchMenuScreen()));
    EXPECT_FALSE(dir.exists("~search.tmp"));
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
    const ScreenSnapshot& prompt = run.screen(1);
    EXPECT_EQ(prompt.bytes(2, 1, 9), " 01000   ");  // the list is shown again
    EXPECT_EQ(prompt.bytes(25, 13, 17), std::string(17, ' '));
    EXPECT_EQ(prompt.bytes(25, 30, 20), "VIEW WHICH PERMIT ? ");
    EXPECT_EQ(prompt.bytes(25, 50, 23), std::string(23, ' '));
    EXPECT_EQ(prompt.attr(25, 13), 0x74);
    EXPECT_EQ(prompt.attr(25, 30), 0x74);
    // Below the first permit and above the highest: asked again over the list drawn again.
    for (std::size_t n : {2u, 3u}) {
        EXPECT_EQ(run.screen(n).text, prompt.text) << n;
    }
    // In the range but not in the list.
    EXPECT_TRUE(showsPermit(run.screen(4), "01001"));
    EXPECT_EQ(run.screen(4).bytes(10, 1, 14), "(J) JOHN JONES");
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
                   if (s.number == 1) dir.write("~search.tmp", stale);
               });
    EXPECT_TRUE(showsScreen(run.screen(1), searchMenuScreen()));
    const ScreenSnapshot& list = run.screen(2);
    EXPECT_EQ(list.bytes(2, 1, 9), " 01002   ");
    EXPECT_EQ(list.bytes(3, 1, 70),
              "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 1 ) --------");
    EXPECT_EQ(list.bytes(4, 1, 80), std::string(80, ' '));
    // One hit: V opens it without the prompt.
    EXPECT_TRUE(showsPermit(run.screen(3), "01002"));
    EXPECT_EQ(dir.read("~search.tmp"),
              resultRecord("01002", "ANN", "JONES", "415", "ELM STREET", "1") + stale.substr(72));
}

TEST_F(ResultList, MDeletesTheListAndReturnsToTheMainMenu) {
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const ReplayRun run = search("smith", "<snap>m<snap>");
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
    EXPECT_FALSE(dir.exists("~search.tmp"));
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
