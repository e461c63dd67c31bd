/*
 * Prints through a Screen whose rows and columns count from 1, then reads back cells, cursor and
 * colours to show where text lands and when it scrolls.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text.h"

namespace kv {
namespace {

TEST(Screen, PrintsAtTheCursorInTheCurrentColours) {
    Screen screen;
    screen.color(1, 7, 1);
    screen.cls();
    screen.locate(3, 10);
    // Foreground 20 is 16 for blinking plus red 4, giving 0x80 + 0x70 + 4 = 0xF4. The border set
    // earlier stays, as this call names none.
    screen.color(20, 7);
    screen.print("AB");
    EXPECT_EQ(screen.text(3, 10, 2), "AB");
    EXPECT_EQ(screen.at(3, 10).attr, 0xF4);  // blinking red on white
    EXPECT_EQ(screen.at(3, 12).attr, 0x71);  // cleared in blue on white
    EXPECT_EQ(screen.row(), 3);
    EXPECT_EQ(screen.column(), 12);
    EXPECT_EQ(screen.border(), 1);
}

TEST(Screen, WrapsAtColumnEightyWithoutScrollingTheBottomRightCell) {
    Screen screen;
    screen.locate(25, 75);
    screen.print("ABCDEF");
    EXPECT_EQ(screen.text(25, 75, 6), "ABCDEF");
    EXPECT_EQ(screen.row(), 25);

    screen.locate(2, 79);
    screen.print("XYZ");
    EXPECT_EQ(screen.text(2, 79, 2), "XY");
    EXPECT_EQ(screen.text(3, 1, 1), "Z");
}

// Only rows 1 to 24 scroll: LAST moves up to row 23, while row 25 keeps its text.
TEST(Screen, ALineEndOnRowTwentyFourScrollsTheTextWindow) {
    Screen screen;
    screen.locate(1, 1);
    screen.print("FIRST");
    screen.locate(25, 1);
    screen.print("KEYLINE");
    screen.locate(24, 1);
    screen.printLine("LAST");
    EXPECT_EQ(screen.text(1, 1, 5), "     ");
    EXPECT_EQ(screen.text(23, 1, 4), "LAST");
    EXPECT_EQ(screen.text(25, 1, 7), "KEYLINE");
    EXPECT_EQ(screen.row(), 24);
    EXPECT_EQ(screen.column(), 1);
}

// The full row and the line end together move down once, to row 6 and not 7.
TEST(Screen, EightyCharactersAndALineEndMoveDownOneRow) {
    Screen screen;
    screen.locate(5, 1);
    screen.printLine(repeat('x', 80));
    EXPECT_EQ(screen.row(), 6);
    EXPECT_EQ(screen.column(), 1);
}

TEST(Screen, BackgroundsAboveSevenLoseTheirBrightBit) {
    Screen screen;
    screen.color(15, 9);
    // Background 9 keeps its low three bits, 1, because the attribute's top bit means blinking.
    EXPECT_EQ(screen.attribute(), 0x1F);
}

}  // namespace
}  // namespace kv
