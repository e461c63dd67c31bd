#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The 80x25 text screen the flows draw into. Each cell holds a code page 437 byte and a PC
// attribute byte (bit 7 blink, bits 4-6 background, bits 0-3 foreground). The screen keeps the
// current colours, the border colour and the cursor, and prints the way a PC text screen does:
// text wraps at column 80 and a line end on the last row scrolls.
namespace kv {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// Whether the screen shows colours or shades of one colour. The screen only keeps it: the
// drawing code picks its colours by it (common/palette.h).
enum class ColourScheme { Colour, Monochrome };

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

class Screen {
  public:
    Screen();

    // Rows and columns count from 1; out-of-range positions are brought to the nearest edge.
    void locate(int row, int column);
    // Foreground 0-31 (16-31 blink), background 0-7.
    void color(int foreground, int background);
    void color(int foreground, int background, int border);
    void useScheme(ColourScheme scheme) { scheme_ = scheme; }
    ColourScheme scheme() const { return scheme_; }

    // Writes the bytes at the cursor, each as its glyph.
    void print(std::string_view text);
    // Moves the cursor to (row, column) and writes the bytes there.
    void printAt(int row, int column, std::string_view text);
    // Writes the bytes, then moves to column 1 of the next row.
    void printLine(std::string_view text = {});
    // Fills the screen with blanks in the current colours; the cursor goes to row 1, column 1.
    void cls();
    // Writes the bytes into the cells from (row, column) on, as far as the end of the row, in
    // the attribute given; the cursor and the colours stay as they were. For a note laid over
    // a screen while it waits, which the screen's own drawing goes on around.
    void overlay(int row, int column, std::string_view text, std::uint8_t attribute);

    // Whether the next byte printed would move the screen up: the cursor stands past column 80
    // of the text window's bottom row or of row 25.
    bool nextByteScrolls() const;
    // Whether a line end now would move the screen up: the cursor is on one of those rows.
    bool lineEndScrolls() const;

    int row() const { return row_; }
    int column() const { return column_; }
    int border() const { return border_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    std::uint8_t attribute() const;

    const Cell& at(int row, int column) const;
    // The bytes of one row, 80 of them.
    std::string rowText(int row) const;
    // The bytes from (row, column) for length cells on that row.
    std::string text(int row, int column, int length) const;

  private:
    using Row = std::array<Cell, kScreenColumns>;
    // The cells of a row, counted from 1.
    Row& cellsOf(int row) { return cells_[rows_[static_cast<std::size_t>(row - 1)]]; }
    const Row& cellsOf(int row) const { return cells_[rows_[static_cast<std::size_t>(row - 1)]]; }
    void lineEnd();
    void scrollUp(int lastRow);

    std::array<Row, kScreenRows> cells_{};
    // Where each row's cells are kept: a scroll moves these numbers, not the cells, so that a
    // list of thousands of lines costs a line's cells for each line that scrolls off.
    std::array<std::uint8_t, kScreenRows> rows_{};
    int row_ = 1;
    int column_ = 1;
    // Set after a byte lands in column 80: the next byte goes to the next row. Writing the
    // bottom-right cell therefore does not scroll the screen.
    bool wrapPending_ = false;
    int foreground_ = 7;
    int background_ = 0;
    int border_ = 0;
    ColourScheme scheme_ = ColourScheme::Colour;
};

}  // namespace kv
