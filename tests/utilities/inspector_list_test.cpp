#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/start_up.h"
#include "support/flow_run.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"
#include "utilities/utilities_menu.h"

namespace kv::test {
namespace {

const std::string kIndent(30, ' ');

std::string listLine(std::string_view number, std::string_view name) {
    return kIndent + std::string(number) + "-----" + std::string(name) + "\r\n";
}

// A list of count inspectors named I1, I2, ...
std::string listOf(int count) {
    std::string list;
    for (int n = 1; n <= count; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        list += listLine(number, "I" + std::to_string(n));
    }
    return list;
}

::testing::AssertionResult showsUtilitiesMenu(const ScreenSnapshot& s) {
    return shows(s, {{5, 36, " UTILITIES"}});
}

TEST(AddInspector, ScreenOffersTheNextNumberAndAsksForTheName) {
    DataDir dir;
    const ReplayRun run = replay(dir, "UA<snap>smith<Enter><snap>");
    const ScreenSnapshot& ask = run.screen(1);
    for (int row = 1; row <= 25; ++row) {
        std::string expected = line({});
        if (row == 5) expected = line({{28, "ENTER NAME OF NEW INSPECTOR"}});
        if (row == 8) expected = line({{28, "Next available number is 01."}});
        if (row == 14) expected = line({{8, " Enter name for inspector (max. 20 characters) ? "}});
        if (row == 15) expected = line({{57, std::string(20, '*')}});
        EXPECT_EQ(ask.bytes(row, 1, 80), expected) << "row " << row;
    }
    EXPECT_EQ(ask.attr(5, 28), 0x1F);
    EXPECT_EQ(ask.attr(5, 54), 0x1F);
    EXPECT_EQ(ask.attr(5, 27), 0x71);
    EXPECT_EQ(ask.attr(8, 28), 0x71);
    EXPECT_EQ(ask.attr(14, 8), 0x74);
    EXPECT_EQ(ask.attr(15, 57), 0x74);
    EXPECT_EQ(ask.cursorRow, 14);
    EXPECT_EQ(ask.cursorColumn, 57);

    const ScreenSnapshot& question = run.screen(2);
    EXPECT_EQ(question.bytes(25, 1, 80), line({{29, "  OK TO ADD?   (Y/N)  "}}));
    EXPECT_EQ(question.attr(25, 29), 0x8F);  // blinking bright white on black
    EXPECT_EQ(question.bytes(14, 57, 5), "smith");
}

TEST(AddInspector, AnythingButNAddsTheLineThatNumbersTheInspectorNext) {
    const struct {
        std::string_view key;
        bool adds;
    } cases[] = {{"n", false}, {"N", false}, {"Y", true},
                 {"y", true},  {"X", true},  {"<Enter>", true}};
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, "UAJOHN SMITH<Enter>" + std::string(c.key) + "<snap>");
        EXPECT_EQ(dir.read("inspectr.lst"), c.adds ? listLine("01", "JOHN SMITH") : "") << c.key;
        EXPECT_TRUE(showsUtilitiesMenu(run.screen(1))) << c.key;
    }
}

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
        EXPECT_EQ(dir.read("inspectr.lst"), listOf(c.count) + listLine(c.next, "LEE")) << c.count;
    }
}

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

TEST(AddInspector, ANameWithACommaIsAskedAgainEvenInQuotes) {
    for (const std::string_view typed : {"SMITH, JOHN", "\"SMITH, JOHN\""}) {
        DataDir dir;
        const ReplayRun run =
            replay(dir, "UA" + std::string(typed) + "<Enter><snap>JOHN SMITH<Enter>Y");
        const ScreenSnapshot& again = run.screen(1);
        EXPECT_EQ(again.bytes(15, 1, 15), "Redo from start") << typed;
        EXPECT_EQ(again.bytes(16, 1, 49), " Enter name for inspector (max. 20 characters) ? ")
            << typed;
        EXPECT_EQ(dir.read("inspectr.lst"), listLine("01", "JOHN SMITH")) << typed;
    }
}

TEST(AddInspector, AFullListRefusesAndWritesNothing) {
    DataDir dir;
    dir.write("inspectr.lst", listOf(99));
    const ReplayRun run = replay(dir, "UA<snap> <snap>");
    const ScreenSnapshot& full = run.screen(1);
    EXPECT_EQ(full.bytes(5, 28, 27), "ENTER NAME OF NEW INSPECTOR");
    EXPECT_EQ(full.bytes(8, 28, 43), "The list is full: it numbers 99 inspectors.");
    EXPECT_EQ(full.bytes(24, 50, 16), "press any key...");
    EXPECT_EQ(full.bytes(14, 1, 80), line({}));  // no name is asked for
    EXPECT_TRUE(showsUtilitiesMenu(run.screen(2)));
    EXPECT_EQ(dir.read("inspectr.lst"), listOf(99));
}

TEST(AddInspector, AListRemovedSinceStartUpGivesTheErrorScreen) {
    DataDir dir;
    const ReplayRun run = replay(dir, "U<snap>A<snap> <snap>", {}, [&](const ScreenSnapshot& snap) {
        if (snap.number == 1) dir.remove("inspectr.lst");
    });
    EXPECT_EQ(run.screen(2).bytes(10, 10, 62),
              "ERROR 53 HAS OCCURRED IN LINE 1380 . HIT ANY KEY TO TRY AGAIN.");
    EXPECT_TRUE(showsMainMenu(run.screen(3)));
}

TEST(AddInspector, TheNewNameIsKnownAfterTheNextMainLoopEntry) {
    DataDir dir;
    dir.write("inspectr.lst", listLine("01", "JONES"));
    std::vector<std::string> afterAdd;
    std::vector<std::string> afterStartUp;
    runFlow(dir, "Asmith<Enter>YQ", [&](Context& ctx) {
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
    DataDir dir;
    dir.write("inspectr.lst", listLine("01", "JONES"));
    dir.write("HINUM.SAV", "1234\r\n");
    storePermits(dir, {samplePermit()});
    const ReplayRun run = replay(dir, "UAsmith<Enter>YQIR0123412222610000102<Enter><snap>");
    EXPECT_EQ(run.last().bytes(11, 1, 80), line({{1, " ACTION: PERMIT OPEN   INSP. BY smith"}}));
}

TEST(InspectorList, ViewerShowsTheLinesWithTheirLeadingBlanks) {
    DataDir dir;
    dir.write("inspectr.lst", listOf(2));
    const ReplayRun run = replay(dir, "UV<snap> <snap>");
    const ScreenSnapshot& view = run.screen(1);
    EXPECT_EQ(view.bytes(1, 1, 80), line({{31, "01-----I1"}}));
    EXPECT_EQ(view.bytes(2, 1, 80), line({{31, "02-----I2"}}));
    EXPECT_EQ(view.bytes(3, 1, 80), line({}));
    EXPECT_EQ(view.bytes(25, 45, 17), "... press any key");
    EXPECT_EQ(view.attr(1, 31), 0x71);
    EXPECT_TRUE(showsUtilitiesMenu(run.screen(2)));
}

}  // namespace
}  // namespace kv::test
