#include "platform/screen.h"

#include <algorithm>

namespace kv {
namespace {

// A line end scrolls the text window, rows 1 to 24; row 25 sits below it, as on the PC where
// the last row belongs to the key legend and is reached only by placing the cursor there.
constexpr int kWindowBottom = 24;

}  // namespace

Screen::Screen() {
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
    const int blink = foreground_ >= 16 ? 0x80 : 0;
    return static_cast<std::uint8_t>(blink | (background_ << 4) | (foreground_ & 15));
}

void Screen::print(std::string_view text) {
    const std::uint8_t attr = attribute();
    for (char ch : text) {
        if (wrapPending_) lineEnd();
        cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] =
            Cell{static_cast<std::uint8_t>(ch), attr};
        if (column_ == kScreenColumns) {
            wrapPending_ = true;
        } else {
            ++column_;
        }
    }
}

void Screen::overlay(int row, int column, std::string_view text, std::uint8_t attribute) {
    if (row < 1 || row > kScreenRows || column < 1) return;
    auto& cells = cells_[static_cast<std::size_t>(row - 1)];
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
    for (int r = 1; r < lastRow; ++r) {
        cells_[static_cast<std::size_t>(r - 1)] = cells_[static_cast<std::size_t>(r)];
    }
    cells_[static_cast<std::size_t>(lastRow - 1)].fill(Cell{' ', attribute()});
}

void Screen::cls() {
    for (auto& r : cells_) r.fill(Cell{' ', attribute()});
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
}

const Cell& Screen::at(int row, int column) const {
    return cells_[static_cast<std::size_t>(std::clamp(row, 1, kScreenRows) - 1)]
                 [static_cast<std::size_t>(std::clamp(column, 1, kScreenColumns) - 1)];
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
