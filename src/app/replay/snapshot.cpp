#include "app/replay/snapshot.h"

#include <cstdio>

#include "platform/cp437.h"

namespace kv {

ScreenSnapshot ScreenSnapshot::of(const Screen& screen, int number) {
    ScreenSnapshot snap;
    snap.number = number;
    snap.row = screen.row();
    snap.column = screen.column();
    snap.border = screen.border();
    for (int r = 1; r <= kScreenRows; ++r) {
        std::string& text = snap.text[static_cast<std::size_t>(r - 1)];
        std::string& attrs = snap.attrs[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= kScreenColumns; ++c) {
            const Cell& cell = screen.at(r, c);
            appendUtf8(text, cp437ToUnicode(cell.ch));
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", cell.attr);
            attrs += hex;
        }
    }
    return snap;
}

std::string ScreenSnapshot::format(bool withAttrs) const {
    std::string out = "--- screen " + std::to_string(number) + " row " + std::to_string(row) +
                      " column " + std::to_string(column) + " border " + std::to_string(border) +
                      " ---\n";
    for (const std::string& line : text) out += line + "\n";
    if (withAttrs) {
        for (const std::string& line : attrs) out += line + "\n";
    }
    return out;
}

}  // namespace kv
