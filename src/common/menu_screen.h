#pragma once

#include <string_view>

#include "common/menu.h"
#include "common/palette.h"
#include "platform/screen.h"

namespace kv {

// The screen of a one-key menu: cleared in the menu colours with the menu border, the title box
// drawn, then the prompt colours in effect for its entries.
void drawMenuFrame(Screen& screen, std::string_view title, int height, int width);

// The frame, then the entries, in the prompt colours, which stay in effect.
template <class Entries>
void drawMenu(Screen& screen, std::string_view title, int height, int width,
              const Entries& entries) {
    drawMenuFrame(screen, title, height, width);
    drawEntries(screen, entries);
}

// Entries on a key line: the strip in the key-line colours, then after in effect.
template <class Entries>
void drawKeyLine(Screen& screen, const EntryStrip& strip, const Entries& entries, Role after) {
    paint(screen, Role::KeyLine);
    drawStrip(screen, strip, entries);
    paint(screen, after);
}

}  // namespace kv
