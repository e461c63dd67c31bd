/*
 * Draws title boxes on a fresh screen and reads the cells back to see where the frame and title
 * landed. One test finds the corners by scanning and compares positions; the other compares the
 * frame's characters and the text within it.
 */
#include "common/title_box.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text.h"

namespace kv {
namespace {

// Where the frame of a title box stands: its corners and the title's first column.
struct Box {
    int titleRow, titleColumn, top, bottom, left, right;
};

// A zero means not found, as rows and columns count from 1. The title is taken to start at its
// first capital letter, so a leading blank isn't counted.
Box find(const Screen& screen) {
    Box box{0, 0, 0, 0, 0, 0};
    for (int r = 1; r <= kScreenRows; ++r) {
        for (int c = 1; c <= kScreenColumns; ++c) {
            const auto ch = screen.at(r, c).ch;
            if (ch == 0xC9) box.top = r, box.left = c;
            if (ch == 0xBC) box.bottom = r, box.right = c;
            if (ch >= 'A' && ch <= 'Z' && box.titleRow == 0) box.titleRow = r, box.titleColumn = c;
        }
    }
    return box;
}

TEST(TitleBox, StandsWhereTheRoundedFormulasPutIt) {
    // With height 12 and width 39 the frame runs from row 6 to 18 and from column 22 to 60: the
    // width counts both sides, the height is bottom less top.
    const struct {
        const char* title;
        int height, width;
        Box box;
    } cases[] = {
        {" UTILITIES", 12, 39, {5, 37, 6, 18, 22, 60}},
        {"OTHER PERMIT MODULES", 12, 60, {5, 31, 6, 18, 11, 70}},
        {"VIEW BUILDING PERMIT", 4, 39, {9, 31, 10, 14, 22, 60}},
        {"PRINT C OF O ?", 8, 39, {7, 34, 8, 16, 22, 60}},
        {"", 6, 50, {0, 0, 9, 15, 16, 65}},
    };
    for (const auto& c : cases) {
        Screen screen;
        titleBox(screen, c.title, c.height, c.width);
        const Box box = find(screen);
        EXPECT_EQ(box.titleRow, c.box.titleRow) << c.title;
        EXPECT_EQ(box.titleColumn, c.box.titleColumn) << c.title;
        EXPECT_EQ(box.top, c.box.top) << c.title;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.title;
        EXPECT_EQ(box.left, c.box.left) << c.title;
        EXPECT_EQ(box.right, c.box.right) << c.title;
    }
}

TEST(TitleBox, DrawsTheDoubleFrameAndLeavesTheInside) {
    Screen screen;
    // Printed before the box is drawn, so a box that cleared its inside would erase it.
    screen.locate(12, 30);
    screen.print("INSIDE");
    titleBox(screen, "", 6, 50);
    EXPECT_EQ(screen.text(9, 16, 50), "\xC9" + repeat('\xCD', 48) + "\xBB");
    for (int row = 10; row <= 14; ++row) {
        EXPECT_EQ(screen.at(row, 16).ch, 0xBA) << row;
        EXPECT_EQ(screen.at(row, 65).ch, 0xBA) << row;
    }
    EXPECT_EQ(screen.text(15, 16, 50), "\xC8" + repeat('\xCD', 48) + "\xBC");
    EXPECT_EQ(screen.text(12, 30, 6), "INSIDE");
}

}  // namespace
}  // namespace kv
