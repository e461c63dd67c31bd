#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace kv {

// The screen as it stood when the program waited for a key.
struct ScreenSnapshot {
    int number = 0;  // counts from 1
    int cursorRow = 1;
    int cursorColumn = 1;
    int border = 0;
    std::array<std::string, kScreenRows> text;   // 80 glyphs each, as UTF-8
    std::array<std::string, kScreenRows> attrs;  // 160 lower-case hex digits each
    std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells;

    // The code page 437 bytes from (row, column) for length cells of that row.
    std::string bytes(int row, int column, int length) const;
    std::uint8_t attr(int row, int column) const { return cell(row, column).attr; }
    const Cell& cell(int row, int column) const {
        return cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }

    static ScreenSnapshot of(const Screen& screen, int number);
    // "--- screen N row R column C border B ---", the 25 text lines, with attrs the 25 lines
    // of attributes; every line ended by a line feed.
    std::string format(bool withAttrs) const;
};

}  // namespace kv
