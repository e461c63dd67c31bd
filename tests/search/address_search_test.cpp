// The address search, driven from the main menu's S and A on the test machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "search_fixtures.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"
#include "support/summary_screens.h"

namespace kv::test {
namespace {

constexpr std::string_view kPermitBar =
    "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU   B - SEE BACK  ";

PermitRecord at(std::int32_t number, std::string_view owner, std::string_view streetNumber,
                std::string_view streetName) {
    const std::size_t blank = owner.find(' ');
    PermitRecord permit = ownedBy(number, owner.substr(0, blank), owner.substr(blank + 1));
    permit.streetNumber.set(streetNumber);
    permit.streetName.set(streetName);
    return permit;
}

// Five permits, three of them on MAIN: one at number 12, one at 120 stored in small letters with
// two blanks, one at 7 on MAIN STREET.
void storeFiveAddresses(const DataDir& dir) {
    PermitFileImage()
        .add(at(1001, "ANN ADAMS", "12", "MAIN ST"))
        .add(at(1002, "BEN BROWN", "120", "main  st"))
        .add(at(1003, "CY COLE", "12", "ELM ST"))
        .add(at(1004, "DEE DUNN", "7", "MAIN STREET"))
        .add(at(1005, "EVE EVANS", "12", "OAK AVE"))
        .writeTo(dir, 1005);
}

std::string addressKeys(std::string_view number, std::string_view name) {
    return "SA" + std::string(number) + "<Enter>" + std::string(name) + "<Enter>";
}

// The advice in the box, the two prompts in red on white with the width of each field in
// asterisks below it, the way back on row 25; the cursor at the street number.
const ExpectedScreen kAddressScreen{
    .text = R"(





                                 ADDRESS SEARCH
     ╔════════════════════════════════════════════════════════════════════╗
     ║ GIVE THE START OF THE STREET NAME, SUCH AS MAIN FOR MAIN ST; THE   ║
     ║ STREET NUMBER MAY BE LEFT BLANK. ALL PERMITS WILL BE SEARCHED.     ║
     ║ SEARCH IS NOT CASE SENSITIVE.                                      ║
     ║                                                                    ║
     ║                                                                    ║
     ║               STREET NUMBER                                        ║
     ║                                   **********                       ║
     ║               STREET NAME                                          ║
     ║                                   *************************        ║
     ╚════════════════════════════════════════════════════════════════════╝







               LEAVE THE STREET NAME BLANK TO RETURN TO MAIN MENU
)",
    .roles = numberedRows({{13, line({{22, "PPPPPPPPPPPPP."}})},
                           {14, line({{42, "PPPPPPPPPP."}})},
                           {15, line({{22, "PPPPPPPPPPP."}})},
                           {16, line({{42, "PPPPPPPPPPPPPPPPPPPPPPPPP."}})},
                           {25, line({{15, std::string(52, 'K') + "."}})}}),
    .cursor = {13, 42},
};

TEST(AddressSearch, AsksForTheStreetNumberAndTheStartOfTheStreetName) {
    DataDir dir;
    storeFiveAddresses(dir);
    const ReplayRun run = replay(dir, "S<snap>a<snap>12<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), searchMenuScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), kAddressScreen));
    EXPECT_TRUE(showsScreen(run.screen(3), over(kAddressScreen, {{13, 42, "12", 'P'}}, {13, 44})));
}

// The result list on screen in ascending order, with the count line and the search's bar.
ExpectedScreen resultScreen(std::string_view hits, std::size_t count) {
    return ExpectedScreen{
        .text = std::string(R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
)") + std::string(hits) +
                "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( " +
                std::to_string(count) + " ) --------\n" + std::string(24 - 2 - count, '\n') +
                "               S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU\n",
        .roles = numberedRows({{25, line({{14, std::string(56, 'K')}})}}),
        .cursor = {25, 70},
    };
}

TEST(AddressSearch, FindsThreeOfFivePermitsOnMainWithNoNumberAndTheOneAtTheNumberGiven) {
    DataDir dir;
    storeFiveAddresses(dir);

    const ReplayRun any = replay(dir, addressKeys("", "MAIN") + "<snap>");
    EXPECT_TRUE(showsScreen(
        any.screen(1),
        resultScreen(
            R"( 01001   ANN ADAMS                     12 MAIN ST                            1
 01002   BEN BROWN                     120 main  st                          1
 01004   DEE DUNN                      7 MAIN STREET                         1
)",
            3)));
    // Highest first in the file, every field at its full width.
    EXPECT_EQ(any.workFile("~search.tmp"),
              resultRecord("01004", "DEE", "DUNN", "7", "MAIN STREET", "1") +
                  resultRecord("01002", "BEN", "BROWN", "120", "main  st", "1") +
                  resultRecord("01001", "ANN", "ADAMS", "12", "MAIN ST", "1"));
    EXPECT_TRUE(any.logged("beep"));

    const ReplayRun twelve = replay(dir, addressKeys("12", "MAIN") + "<snap>");
    EXPECT_TRUE(showsScreen(
        twelve.screen(1),
        resultScreen(
            R"( 01001   ANN ADAMS                     12 MAIN ST                            1
)",
            1)));
    EXPECT_EQ(twelve.workFile("~search.tmp"),
              resultRecord("01001", "ANN", "ADAMS", "12", "MAIN ST", "1"));
}

// The permit numbers of the result list on screen, in its order.
std::vector<std::string> listed(const ScreenSnapshot& s) {
    std::vector<std::string> numbers;
    for (int row = 2; row < 25 && s.bytes(row, 1, 1) == " "; ++row) {
        const std::string number = s.bytes(row, 2, 5);
        if (number == "     ") break;
        numbers.push_back(number);
    }
    return numbers;
}

TEST(AddressSearch, ComparesTheNameFromTheLeftInAnyCaseWithRunsOfBlanksAsOne) {
    DataDir dir;
    storeFiveAddresses(dir);
    const struct {
        std::string_view number;
        std::string_view name;
        std::vector<std::string> hits;
    } cases[] = {
        {"", "main  st", {"01001", "01002", "01004"}},  // MAIN ST starts MAIN STREET too
        {"", "MAIN ST ", {"01001", "01002"}},           // a blank typed after it ends the name
        {"", "  Main   St", {"01001", "01002", "01004"}},
        {"", "MAIN STREET ", {"01004"}},
        {"120", "main st", {"01002"}},
        {" 12 ", "MAIN", {"01001"}},
        {"1", "MAIN", {}},  // a number is the whole number
        {"12", "M", {"01001"}},
        {"", "EL", {"01003"}},
        {"", "ST", {}},  // from the left only
        {"12", "OAK AVENUE", {}},
    };
    for (const auto& c : cases) {
        const ScreenSnapshot s = replay(dir, addressKeys(c.number, c.name) + "<snap>").screen(1);
        const std::string what = std::string(c.number) + " / " + std::string(c.name);
        if (c.hits.empty()) {
            EXPECT_EQ(s.bytes(10, 20, 43), "ADDRESS NOT FOUND IN PERMIT RANGE SEARCHED.") << what;
        } else {
            EXPECT_EQ(listed(s), c.hits) << what;
        }
    }
}

TEST(AddressSearch, SearchesEveryPermitAndNotOnlyTheNormalRange) {
    DataDir dir;  // the normal range reaches 500 permits below the highest
    PermitFileImage()
        .numbered(1001, 2000)
        .add(at(1000, "ANN ADAMS", "12", "MAIN ST"))
        .writeTo(dir, 2000);
    EXPECT_EQ(listed(replay(dir, addressKeys("12", "main") + "<snap>").screen(1)),
              std::vector<std::string>{"01000"});
}

const ExpectedScreen kNotFound{
    .text = numberedRows({{10, line({{20, "ADDRESS NOT FOUND IN PERMIT RANGE SEARCHED."}})},
                          {11, line({{23, "PRESS ANY KEY TO RETURN TO MAIN MENU."}})}}),
    .cursor = {11, 60},
};

TEST(AddressSearch, NoHitSaysTheAddressWasNotFoundAndABlankNameSearchesNothing) {
    DataDir dir;
    storeFiveAddresses(dir);
    const ReplayRun none = replay(dir, addressKeys("", "PINE") + "<snap>x<snap>");
    EXPECT_TRUE(showsScreen(none.screen(1), kNotFound));
    EXPECT_TRUE(showsScreen(none.screen(2), mainMenuScreen()));

    for (const std::string_view name : {"", "   "}) {
        const ReplayRun blank = replay(dir, addressKeys("12", name) + "<snap>");
        EXPECT_TRUE(showsScreen(blank.screen(1), mainMenuScreen())) << "[" << name << "]";
        EXPECT_FALSE(blank.logged("beep"));
        EXPECT_FALSE(blank.hasWorkFile("~search.tmp"));
    }
}

// One hit: V opens it at once, B its page 2, O comes back to it, S to the search menu with the
// list deleted; M after another search goes to the main menu, the list deleted too.
TEST(AddressSearch, TheResultKeysOpenThePermitItsPageTwoAndANewSearch) {
    DataDir dir;
    PermitFileImage()
        .add(ownedBy(1001, "ANN", "ADAMS"))  // the sample's 415 ELM STREET
        .add(at(1002, "BEN BROWN", "415", "OAK AVENUE"))
        .writeTo(dir, 1002);
    const std::string keys =
        addressKeys("415", "elm") + "V<snap>B<snap>O<snap>S<snap>" + "A415<Enter>elm<Enter>M<snap>";
    std::vector<bool> listKept;
    const ReplayRun run = replay(dir, keys, {}, [&](const ScreenSnapshot&) {
        listKept.push_back(dir.exists(std::string(kWorkFolder) + "/~search.tmp"));
    });
    const ExpectedScreen permit = sampleSummaryScreen(kPermitBar, 6, "01001", "ANN ADAMS");
    EXPECT_TRUE(showsScreen(run.screen(1), permit));
    EXPECT_EQ(run.screen(2).bytes(1, 1, 54),
              "   PAGE 2 - PERMIT NO. 01001 --- INSPECTION RECORD ---");
    EXPECT_TRUE(showsScreen(run.screen(3), permit));
    EXPECT_TRUE(showsScreen(run.screen(4), searchMenuScreen()));
    EXPECT_TRUE(showsScreen(run.screen(5), mainMenuScreen()));
    // At each snapshot and at the end.
    EXPECT_EQ(listKept, (std::vector<bool>{true, true, true, false, false, false}));
}

}  // namespace
}  // namespace kv::test
