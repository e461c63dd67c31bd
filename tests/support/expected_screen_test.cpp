#include "support/expected_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kv::test {
namespace {

// A small menu: a heading and a frame in blue on white, one entry in red on white, a key line,
// the cursor after it.
Screen drawnMenu() {
    Screen screen;
    screen.color(1, 7, 1);
    screen.cls();
    screen.printAt(2, 5, "MENU");
    screen.printAt(3, 3, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    screen.color(4, 7);
    screen.printAt(4, 4, "A - ALL");
    screen.color(15, 0);
    screen.printAt(25, 1, " KEY? ");
    screen.color(1, 7);
    return screen;
}

const ExpectedScreen kMenu{
    .text = R"(

    MENU
  ╔══════╗
   A - ALL




















 KEY?)",
    .roles = R"(



   PPPPPPP.




















KKKKKK.)",
    .cursor = {25, 7},
};

// A line of the failure message that marks the columns from first to last.
std::string marks(int first, int last) {
    return std::string(static_cast<std::size_t>(19 + first), ' ') +
           std::string(static_cast<std::size_t>(last - first + 1), '^') + "\n";
}

TEST(ExpectedScreen, AcceptsTheScreenItDescribes) {
    EXPECT_TRUE(showsScreen(ScreenSnapshot::of(drawnMenu(), 1), kMenu));
    // Byte 0 shows as a blank, as the snapshots show it.
    Screen screen = drawnMenu();
    screen.printAt(12, 1, std::string(1, '\0'));
    screen.locate(25, 7);
    EXPECT_TRUE(showsScreen(ScreenSnapshot::of(screen, 1), kMenu));
}

// Each fault is one change to the drawn screen; the failure names the place and shows the row.
TEST(ExpectedScreen, CatchesAFaultAnywhereOnTheScreen) {
    const std::string blankRow(80, ' ');
    const struct {
        std::string_view fault;
        std::function<void(Screen&)> plant;
        std::string message;  // a part of the failure message
    } cases[] = {
        {"a stray character far from the texts",
         [](Screen& s) {
             s.printAt(20, 70, "x");
             s.locate(25, 7);
         },
         "  row 20:\n    text  expected |" + blankRow + "|\n          actual   |" +
             blankRow.substr(0, 69) + "x" + blankRow.substr(70) + "|\n" + marks(70, 70)},
        {"a wrong colour",
         [](Screen& s) {
             s.color(1, 7);
             s.printAt(4, 4, "A");
             s.locate(25, 7);
         },
         "    roles expected |MMMPPPPPPPMMMM"},
        {"a colour of no role",
         [](Screen& s) {
             s.color(2, 5);
             s.printAt(9, 2, "X");
             s.locate(25, 7);
         },
         "    ? is a colour of no role, attribute 52\n"},
        {"the cursor elsewhere", [](Screen& s) { s.locate(24, 7); },
         "  cursor: expected row 25 column 7, actual row 24 column 7\n"},
        {"another border", [](Screen& s) { s.color(1, 7, 4); }, "  border: expected 1, actual 4\n"},
        {"a shifted text",
         [](Screen& s) {
             s.printAt(2, 5, " MENU");
             s.locate(25, 7);
         },
         marks(5, 9)},
    };
    for (const auto& c : cases) {
        Screen screen = drawnMenu();
        c.plant(screen);
        const ::testing::AssertionResult result = showsScreen(ScreenSnapshot::of(screen, 7), kMenu);
        const std::string message = result.message();
        EXPECT_FALSE(result) << c.fault;
        EXPECT_EQ(message.find("screen 7 is not the expected screen:\n"), 0u) << c.fault;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.fault << "\n" << message;
    }
}

TEST(ExpectedScreen, ShowsBothGridsOfADifferingRowAndMarksTheColumns) {
    Screen screen = drawnMenu();
    screen.color(4, 7);
    screen.printAt(2, 5, "MEAL");
    screen.locate(25, 7);
    const std::string message = showsScreen(ScreenSnapshot::of(screen, 1), kMenu).message();
    const std::string rest(72, ' ');
    EXPECT_EQ(message,
              "screen 1 is not the expected screen:\n"
              "  row 2:\n"
              "    text  expected |    MENU" +
                  rest + "|\n          actual   |    MEAL" + rest + "|\n" + marks(7, 8) +
                  "    roles expected |" + std::string(80, 'M') +
                  "|\n          actual   |MMMMPPPP" + std::string(72, 'M') + "|\n" + marks(5, 8));
}

// A screen put together row by row, or written over another, is compared as a whole too.
TEST(ExpectedScreen, PutTogetherFromRowsOrWrittenOverAnother) {
    const ScreenSnapshot snap = ScreenSnapshot::of(drawnMenu(), 1);
    const ExpectedScreen rows{
        .text =
            numberedRows({{2, "    MENU"}, {3, "  ╔══════╗"}, {4, "   A - ALL"}, {25, " KEY?"}}),
        .roles = numberedRows({{4, "   PPPPPPP."}, {25, "KKKKKK."}}),
        .cursor = {25, 7}};
    EXPECT_TRUE(showsScreen(snap, rows));

    Screen screen = drawnMenu();
    screen.color(15, 0);
    screen.printAt(4, 6, "X");
    screen.printAt(25, 3, "EY! ");
    const ExpectedScreen written = over(kMenu, {{4, 6, "X", 'K'}, {25, 3, "EY! ", 'K'}}, {25, 7});
    EXPECT_TRUE(showsScreen(ScreenSnapshot::of(screen, 1), written));
    EXPECT_FALSE(showsScreen(snap, written));
    // A blank or a '.' of the roles stands for the screen's role, whichever it is.
    ExpectedScreen red = kMenu;
    red.role = 'P';
    EXPECT_FALSE(showsScreen(snap, red));
    screen = drawnMenu();
    screen.color(4, 7);
    for (int row = 1; row <= 24; ++row) screen.printAt(row, 1, screen.rowText(row));
    screen.printAt(25, 7, std::string(74, ' '));
    screen.locate(25, 7);
    EXPECT_TRUE(showsScreen(ScreenSnapshot::of(screen, 1), red));
}

TEST(ExpectedScreen, RefusesAnExpectationNoScreenCanMeet) {
    const ScreenSnapshot snap = ScreenSnapshot::of(drawnMenu(), 1);
    const struct {
        ExpectedScreen expected;
        std::string_view fault;
    } cases[] = {
        {{.text = std::string(81, 'x'), .cursor = {25, 7}}, "row 1 is longer than 80 glyphs"},
        {{.text = std::string(26, '\n') + "x", .cursor = {25, 7}}, "more than 25 rows"},
        {{.roles = "MMz", .cursor = {25, 7}}, "row 1 has the role letter 'z', which names no role"},
    };
    for (const auto& c : cases) {
        const ::testing::AssertionResult result = showsScreen(snap, c.expected);
        EXPECT_FALSE(result) << c.fault;
        EXPECT_EQ(std::string(result.message()), "the expected screen has " + std::string(c.fault));
    }
}

// The role letters are read in the scheme the expected screen names: the field being edited is
// bright white on blue in colour and black on white in monochrome.
TEST(ExpectedScreen, ReadsTheRoleLettersInItsScheme) {
    Screen screen;
    screen.color(1, 7, 1);
    screen.cls();
    screen.color(15, 9);
    screen.printAt(1, 1, "FIELD");
    screen.color(0, 7);
    screen.printAt(2, 1, "FIELD");
    const ScreenSnapshot snap = ScreenSnapshot::of(screen, 1);
    const std::string colourField = "FFFFFM\nVVVVVM";
    const std::string monochromeField = "BBBBBM\nFFFFFM";
    const struct {
        ColourScheme scheme;
        const std::string& roles;
        bool shown;
    } cases[] = {
        {ColourScheme::Colour, colourField, true},
        {ColourScheme::Colour, monochromeField, false},
        {ColourScheme::Monochrome, monochromeField, true},
        {ColourScheme::Monochrome, colourField, false},
    };
    for (const auto& c : cases) {
        const ExpectedScreen expected{
            .text = "FIELD\nFIELD", .roles = c.roles, .cursor = {2, 6}, .scheme = c.scheme};
        EXPECT_EQ(static_cast<bool>(showsScreen(snap, expected)), c.shown) << c.roles;
    }
}

}  // namespace
}  // namespace kv::test
