#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/replay/snapshot.h"

// A whole screen as a test expects it, written out by hand: the text of its 25 rows, the
// colour role of every cell as a second grid of role letters, the cursor and the border. Every
// cell of every row is compared, so a stray character or colour anywhere is caught.
namespace kv::test {

struct Cursor {
    int row = 0;
    int column = 0;
};

struct ExpectedScreen {
    // The rows from row 1 down, one line each, in the glyphs the screen shows (UTF-8). A line
    // shorter than 80 glyphs ends in blanks; rows not given are blank. A line end at the very
    // start is not a row, so that a raw string can begin on the line after its quote.
    std::string text{};
    // The letters of the palette's roles (common/palette.h), one per cell, laid out as the text. A
    // blank or a '.' stands for `role` (a '.' ends a run of another letter); a line shorter than 80
    // goes on in its last letter; an empty line, or a row not given, is all `role`.
    std::string roles{};
    char role = 'M';  // the screen's own colours, wherever no other role is written
    Cursor cursor{};  // always given
    int border = 1;
    ColourScheme scheme = ColourScheme::Colour;  // the row of the palette the letters are read in
};

// The text or the roles of a screen put together row by row: each given row at its number
// (counted from 1), the rows between them empty.
std::string numberedRows(const std::vector<std::pair<int, std::string>>& rows);

// One text written over an expected screen at its row and column, every cell in the role.
struct Placed {
    int row;
    int column;
    std::string_view text;  // glyphs, as UTF-8
    char role;
};

// The screen with the texts written over it in turn, and the cursor where it then stands: the
// next screen of a flow that writes over the one before. Pre: each text lies within its row
// (std::out_of_range otherwise).
ExpectedScreen over(ExpectedScreen screen, std::initializer_list<Placed> texts, Cursor cursor);

// The snapshot is the expected screen. Otherwise the failure names the cursor or the border
// that differs, and each row that differs with its expected and actual text and roles, a
// marker under every column that differs.
::testing::AssertionResult showsScreen(const ScreenSnapshot& screen,
                                       const ExpectedScreen& expected);

}  // namespace kv::test
