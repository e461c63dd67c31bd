/*
 * Keeps a text screen in memory: printing fills cells at the cursor in the current colours, wraps
 * at the right edge and scrolls at the bottom. Cells are reached through a table of row numbers,
 * which scrolling rotates instead of copying cells. A wrap is held back until the next byte
 * arrives, so cursor moves, line ends and clearing must each cancel it.
 */
#include "platform/screen.h"

#include <algorithm>

namespace kv {
namespace {

// A line end scrolls the text window, rows 1 to 24; row 25 sits below it, as on the PC where
// the last row belongs to the key legend and is reached only by placing the cursor there.
constexpr int kWindowBottom = 24;

}  // namespace

Screen::Screen() {
    // Each row needs storage of its own; with the table left at zeros, all rows would share one.
    for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r] = static_cast<std::uint8_t>(r);
    cls();
}

void Screen::locate(int row, int column) {
    row_ = std::clamp(row, 1, kScreenRows);
    column_ = std::clamp(column, 1, kScreenColumns);
    wrapPending_ = false;
}

void Screen::color(int foreground, int background) {
    foreground_ = foreground & 31;
    background_ = background & 7;
}

void Screen::color(int foreground, int background, int border) {
    color(foreground, background);
    border_ = border & 15;
}

std::uint8_t Screen::attribute() const {
    // Foreground 30 on background 1 gives 0x80 | 0x10 | 14 = 0x9E: colours from 16 up become the
    // blink bit plus the low four bits.
    const int blink = foreground_ >= 16 ? 0x80 : 0;
    return static_cast<std::uint8_t>(blink | (background_ << 4) | (foreground_ & 15));
}

void Screen::print(std::string_view text) {
    const std::uint8_t attr = attribute();
    // A stretch at a time, as far as the end of the row: a list line is one stretch.
    while (!text.empty()) {
        // The held-back wrap happens before the row is looked up, because it changes the cursor
        // row and may rotate the table. 100 bytes from column 1 fill 80 cells, then 20 on the next
        // row, leaving the cursor at column 21.
        if (wrapPending_) lineEnd();
        Row& cells = cellsOf(row_);
        const auto from = static_cast<std::size_t>(column_ - 1);
        const std::size_t count = std::min(text.size(), cells.size() - from);
        for (std::size_t i = 0; i < count; ++i) {
            cells[from + i] = Cell{static_cast<std::uint8_t>(text[i]), attr};
        }
        text.remove_prefix(count);
        column_ += static_cast<int>(count);
        if (column_ > kScreenColumns) {
            column_ = kScreenColumns;
            wrapPending_ = true;
        }
    }
}

void Screen::overlay(int row, int column, std::string_view text, std::uint8_t attribute) {
    // Positions off the screen are dropped here, not clamped as in locate, so a misplaced note
    // does not cover an edge cell.
    if (row < 1 || row > kScreenRows || column < 1) return;
    Row& cells = cellsOf(row);
    for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) <= kScreenColumns;
         ++i) {
        cells[static_cast<std::size_t>(column - 1) + i] =
            Cell{static_cast<std::uint8_t>(text[i]), attribute};
    }
}

void Screen::printAt(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
}

void Screen::printLine(std::string_view text) {
    print(text);
    lineEnd();
}

bool Screen::nextByteScrolls() const {
    return wrapPending_ && lineEndScrolls();
}

bool Screen::lineEndScrolls() const {
    return row_ >= kWindowBottom;
}

void Screen::lineEnd() {
    // Clearing the flag makes printLine with exactly 80 bytes advance one row, not two.
    wrapPending_ = false;
    column_ = 1;
    if (row_ == kWindowBottom) {
        scrollUp(kWindowBottom);
    } else if (row_ == kScreenRows) {
        scrollUp(kScreenRows);
    } else {
        ++row_;
    }
}

void Screen::scrollUp(int lastRow) {
    const auto last = rows_.begin() + lastRow;
    // The top row's storage becomes the last row's and is then blanked in the current colours.
    // With lastRow 24, the entry for row 25 stays put.
    std::rotate(rows_.begin(), rows_.begin() + 1, last);
    cellsOf(lastRow).fill(Cell{' ', attribute()});
}

void Screen::cls() {
    for (auto& r : cells_) r.fill(Cell{' ', attribute()});
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
}

const Cell& Screen::at(int row, int column) const {
    return cellsOf(std::clamp(
        row, 1, kScreenRows))[static_cast<std::size_t>(std::clamp(column, 1, kScreenColumns) - 1)];
}

std::string Screen::rowText(int row) const {
    return text(row, 1, kScreenColumns);
}

std::string Screen::text(int row, int column, int length) const {
    std::string out;
    for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
        out.push_back(static_cast<char>(at(row, c).ch));
    }
    return out;
}

}  // namespace kv
