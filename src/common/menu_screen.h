#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/screen.h"

namespace kv {

struct MenuEntry {
    int row;
    std::string_view text;
};

// A one-key menu: blue on white with a blue border, the screen cleared, the title box drawn,
// then the entries in red on white at column, which stays the current colour.
void drawMenu(Screen& screen, std::string_view title, int height, int width, int column,
              std::initializer_list<MenuEntry> entries);

}  // namespace kv
