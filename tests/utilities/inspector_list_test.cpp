/*
 * Plays key strings against a fresh data directory in each case and compares the resulting screens
 * and the exact bytes of inspectr.lst with what the add and the viewer of the utilities menu
 * should give. The expected file is put together from listLine and listOf, the expected add screen
 * from addScreen, so a change of the line format or the layout is made in one place. Most cases go
 * through replay from the main menu, where U opens the utilities and A or V the add or the viewer.
 * One test calls the menu and the start-up directly, because it has to look at the list held in
 * memory between the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/start_up.h"
#include "support/fault_screens.h"
#include "support/flow_run.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"
#include "utilities/utilities_menu.h"

namespace kv::test {
namespace {

// These blanks are part of each line the add writes, so the number starts in column 31 when the
// viewer shows the file as it is.
const std::string kIndent(30, ' ');

// The number comes already padded: "01" and "JONES" give thirty blanks, then 01-----JONES and CR
// LF.
std::string listLine(std::string_view number, std::string_view name) {
    return kIndent + std::string(number) + "-----" + std::string(name) + "\r\n";
}

// A list of count inspectors named I1, I2, ...
std::string listOf(int count) {
    std::string list;
    for (int n = 1; n <= count; ++n) {
        // Pads to two digits, so 9 becomes "09" and 10 stays "10"; the names are not padded, which
        // makes the ninth line end in I9.
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        list += listLine(number, "I" + std::to_string(n));
    }
    return list;
}

// The add screen: its heading in bright white on blue, the next number in blue on white, the
// prompt and the asterisks in red on white; below them what the rows say.
ExpectedScreen addScreen(std::string_view heading, std::string_view line8,
                         const std::vector<std::pair<int, std::string>>& below,
                         const std::vector<std::pair<int, std::string>>& belowRoles,
                         Cursor cursor) {
    // Rows 5 and 8 are supplied here, so callers pass only the rows under them.
    std::vector<std::pair<int, std::string>> text = {{5, line({{28, heading}})},
                                                     {8, line({{28, line8}})}};
    // The width of 27 is that of kHeading; a heading of another length would need its own count.
    std::vector<std::pair<int, std::string>> roles = {{5, line({{28, std::string(27, 'B')}})}};
    text.insert(text.end(), below.begin(), below.end());
    roles.insert(roles.end(), belowRoles.begin(), belowRoles.end());
    return {.text = numberedRows(text), .roles = numberedRows(roles), .cursor = cursor};
}

constexpr std::string_view kHeading = "ENTER NAME OF NEW INSPECTOR";
// The prompt is 49 cells wide, blanks at both ends included. Starting in column 8 it puts the
// answer, and the asterisks below it, at column 57.
constexpr std::string_view kPrompt = " Enter name for inspector (max. 20 characters) ? ";
const std::string kAsterisks(20, '*');
const std::string kPromptRoles(kPrompt.size(), 'P');
const std::string kAsteriskRoles(20, 'P');

// The test writes no list of its own, so the numbering begins at 01. The cursor waits at column 57
// for the name, then at column 51 for the question, which is 22 cells wide from column 29.
TEST(AddInspector, ScreenOffersTheNextNumberAndAsksForTheName) {
    DataDir dir;
    const ReplayRun run = replay(dir, "UA<snap>smith<Enter><snap>");
    EXPECT_TRUE(
        showsScreen(run.screen(1),
                    addScreen(kHeading, "Next available number is 01.",
                              {{14, line({{8, kPrompt}})}, {15, line({{57, kAsterisks}})}},
                              {{14, line({{8, kPromptRoles}})}, {15, line({{57, kAsteriskRoles}})}},
                              {14, 57})));
    // The question blinks in bright white on black.
    EXPECT_TRUE(
        showsScreen(run.screen(2), addScreen(kHeading, "Next available number is 01.",
                                             {{14, line({{8, kPrompt}, {57, "smith"}})},
                                              {15, line({{57, kAsterisks}})},
                                              {25, line({{29, "  OK TO ADD?   (Y/N)  "}})}},
                                             {{14, line({{8, kPromptRoles}, {57, "PPPPP"}})},
                                              {15, line({{57, kAsteriskRoles}})},
                                              {25, line({{29, std::string(22, 'A')}})}},
                                             {25, 51})));
}

// Only n and N refuse; even Enter or an unrelated key counts as consent. Each case has its own
// directory, otherwise a line added by one case would move the next one on from 01.
TEST(AddInspector, AnythingButNAddsTheLineThatNumbersTheInspectorNext) {
    const struct {
        std::string_view key;
        bool adds;
    } cases[] = {{"n", false}, {"N", false}, {"Y", true},
                 {"y", true},  {"X", true},  {"<Enter>", true}};
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, "UAJOHN SMITH<Enter>" + std::string(c.key) + "<snap>");
        // A refusal must leave the list empty, not merely without the name.
        EXPECT_EQ(dir.read("inspectr.lst"), c.adds ? listLine("01", "JOHN SMITH") : "") << c.key;
        EXPECT_TRUE(showsScreen(run.screen(1), utilitiesMenuScreen())) << c.key;
    }
}

// The next number is the count of lines plus one, padded to two digits: 1 gives 02, 9 gives 10.
// The case of 98 is the last that can still add, since 99 is where the list is full.
TEST(AddInspector, NumbersFollowTheCountOfTheList) {
    const struct {
        int count;
        std::string_view next;
    } cases[] = {{1, "02"}, {9, "10"}, {11, "12"}, {98, "99"}};
    for (const auto& c : cases) {
        DataDir dir;
        dir.write("inspectr.lst", listOf(c.count));
        const ReplayRun run = replay(dir, "UA<snap>LEE<Enter>Y");
        EXPECT_EQ(run.screen(1).bytes(8, 28, 28),
                  "Next available number is " + std::string(c.next) + ".")
            << c.count;
        // The old lines must come back byte for byte, with the new one after them.
        EXPECT_EQ(dir.read("inspectr.lst"), listOf(c.count) + listLine(c.next, "LEE")) << c.count;
    }
}

// The 20 characters named in the prompt are not a limit on what is stored. Blanks around the
// answer and a pair of enclosing quotes are dropped, while the apostrophe and the double blank
// inside the name stay.
TEST(AddInspector, ANameIsWrittenWholeAndAsTyped) {
    const struct {
        std::string_view typed;
        std::string_view written;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWXY"},  // 25 characters: not cut
        {"  Mary Jones  ", "Mary Jones"},
        {"\"O'Neil  Jr\"", "O'Neil  Jr"},
    };
    for (const auto& c : cases) {
        DataDir dir;
        replay(dir, "UA" + std::string(c.typed) + "<Enter>Y");
        EXPECT_EQ(dir.read("inspectr.lst"), listLine("01", c.written)) << c.typed;
    }
}

// Quotes make the answer a single item, yet it is refused all the same, because a comma inside a
// line of the list would divide it into two items.
TEST(AddInspector, ANameWithACommaIsAskedAgainEvenInQuotes) {
    for (const std::string_view typed : {"SMITH, JOHN", "\"SMITH, JOHN\""}) {
        DataDir dir;
        const ReplayRun run =
            replay(dir, "UA" + std::string(typed) + "<Enter><snap>JOHN SMITH<Enter>Y");
        // The reader says so below the answer and asks again on the next row.
        const std::string typedRoles(typed.size(), 'P');
        // The second prompt starts in column 1 instead of 8, so its answer begins at 1 + 49 = 50.
        // The first answer and the asterisks stay on the screen.
        EXPECT_TRUE(showsScreen(
            run.screen(1), addScreen(kHeading, "Next available number is 01.",
                                     {{14, line({{8, kPrompt}, {57, typed}})},
                                      {15, line({{1, "Redo from start"}, {57, kAsterisks}})},
                                      {16, line({{1, kPrompt}})}},
                                     {{14, line({{8, kPromptRoles}, {57, typedRoles}})},
                                      {15, line({{1, "PPPPPPPPPPPPPPP"}, {57, kAsteriskRoles}})},
                                      {16, line({{1, kPromptRoles}})}},
                                     {16, 50})))
            << typed;
        // The refused answer wrote nothing and used up no number: the second answer still gets 01.
        EXPECT_EQ(dir.read("inspectr.lst"), listLine("01", "JOHN SMITH")) << typed;
    }
}

// With 99 lines the two-digit numbers are used up. The blank in the keys answers the notice, and
// the utilities menu follows without a question.
TEST(AddInspector, AFullListRefusesAndWritesNothing) {
    DataDir dir;
    dir.write("inspectr.lst", listOf(99));
    const ReplayRun run = replay(dir, "UA<snap> <snap>");
    // No name is asked for.
    EXPECT_TRUE(showsScreen(run.screen(1),
                            addScreen(kHeading, "The list is full: it numbers 99 inspectors.",
                                      {{10, line({{28, "No inspector can be added."}})},
                                       {24, line({{50, "press any key..."}})}},
                                      {}, {24, 66})));
    EXPECT_TRUE(showsScreen(run.screen(2), utilitiesMenuScreen()));
    EXPECT_EQ(dir.read("inspectr.lst"), listOf(99));
}

TEST(AddInspector, AListRemovedSinceStartUpGivesTheErrorScreen) {
    DataDir dir;
    const ReplayRun run = replay(dir, "U<snap>A<snap> <snap>", {}, [&](const ScreenSnapshot& snap) {
        // The first snapshot is taken at the utilities menu, after the start-up and before A opens
        // the add, so the file disappears exactly between the two.
        if (snap.number == 1) dir.remove("inspectr.lst");
    });
    EXPECT_TRUE(showsScreen(run.screen(2), errorScreen(53, 1380, "FILE NOT FOUND")));
    // After the error a key leads to the main menu, not back to the utilities.
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
}

// Adding changes the file but not the names in memory; those are replaced when startUp reads the
// list again.
TEST(AddInspector, TheNewNameIsKnownAfterTheNextMainLoopEntry) {
    DataDir dir;
    dir.write("inspectr.lst", listLine("01", "JONES"));
    std::vector<std::string> afterAdd;
    std::vector<std::string> afterStartUp;
    runFlow(dir, "Asmith<Enter>YQ", [&](Context& ctx) {
        // The keys have no leading U because the menu is called directly; the closing Q makes it
        // return, so that the state can be looked at.
        utilitiesMenu(ctx);
        afterAdd = ctx.state.inspectors;
        startUp(ctx);
        afterStartUp = ctx.state.inspectors;
    });
    EXPECT_EQ(afterAdd, std::vector<std::string>{"JONES"});
    EXPECT_EQ(afterStartUp, (std::vector<std::string>{"JONES", "smith"}));
}

// Added from the utilities, the new inspector is named by the next inspection report: the
// main loop read the list again on the way back to the main menu.
TEST(AddInspector, TheNewNameSignsTheNextInspectionReport) {
    // JONES holds 01, so smith becomes 02, and the data string of the report ends in 02 to name
    // that inspector. The Q before IR matters: it leaves the utilities for the main menu, and on
    // that way the list is read again.
    DataDir dir;
    dir.write("inspectr.lst", listLine("01", "JONES"));
    storeSample(dir);
    const ReplayRun run = replay(dir, "UAsmith<Enter>YQIR0123412222610000102<Enter><snap>");
    EXPECT_EQ(run.last().bytes(11, 1, 80), line({{1, " ACTION: PERMIT OPEN   INSP. BY smith"}}));
}

// The list of two in the viewer, in the colours of the menu it was opened from, the prompt in
// red on white.
const ExpectedScreen kTwoInspectors{
    .text = R"(
                              01-----I1
                              02-----I2






















                                            ... press any key)",
    .roles = R"(
























                                            PPPPPPPPPPPPPPPPPM)",
    .cursor = {25, 62},
};

// Any key closes the viewer, here the blank, and the menu it was opened from is drawn again.
TEST(InspectorList, ViewerShowsTheLinesWithTheirLeadingBlanks) {
    DataDir dir;
    dir.write("inspectr.lst", listOf(2));
    const ReplayRun run = replay(dir, "UV<snap> <snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kTwoInspectors));
    EXPECT_TRUE(showsScreen(run.screen(2), utilitiesMenuScreen()));
}

}  // namespace
}  // namespace kv::test
