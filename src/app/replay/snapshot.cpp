/*
 * Copies the live screen into a snapshot that stands on its own, and renders it as text.
 * ScreenSnapshot::of fills the UTF-8 text, the attribute digits and the raw cells in one pass;
 * format prints the first two, while bytes reads the cells. Rows and columns count from 1, the
 * arrays from 0.
 */
#include "app/replay/snapshot.h"

#include "platform/cp437.h"

namespace kv {

ScreenSnapshot ScreenSnapshot::of(const Screen& screen, int number) {
    ScreenSnapshot snap;
    snap.number = number;
    snap.cursorRow = screen.row();
    snap.cursorColumn = screen.column();
    snap.border = screen.border();
    for (int r = 1; r <= kScreenRows; ++r) {
        std::string& text = snap.text[static_cast<std::size_t>(r - 1)];
        std::string& attrs = snap.attrs[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= kScreenColumns; ++c) {
            const Cell& cell = screen.at(r, c);
            snap.cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = cell;
            // A glyph can take several bytes, so a column is no index into this string; the cells
            // serve for that.
            appendUtf8(text, cp437ToUnicode(cell.ch));
            // Two lowercase hexadecimal digits; every screen of a run is taken this way.
            static constexpr char kHexDigits[] = "0123456789abcdef";
            // The high half comes first: 0x1F is written 1f.
            attrs += kHexDigits[(cell.attr >> 4) & 0xF];
            attrs += kHexDigits[cell.attr & 0xF];
        }
    }
    return snap;
}

std::string ScreenSnapshot::bytes(int row, int column, int length) const {
    std::string out;
    // Stops at the right edge: 10 cells from column 78 give 3 bytes.
    for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
        out.push_back(static_cast<char>(cell(row, c).ch));
    }
    return out;
}

std::string ScreenSnapshot::format(bool withAttrs) const {
    std::string out = "--- screen " + std::to_string(number) + " row " + std::to_string(cursorRow) +
                      " column " + std::to_string(cursorColumn) + " border " +
                      std::to_string(border) + " ---\n";
    for (const std::string& line : text) out += line + "\n";
    if (withAttrs) {
        for (const std::string& line : attrs) out += line + "\n";
    }
    return out;
}

}  // namespace kv
