#include "common/menu_screen.h"

#include "common/title_box.h"

namespace kv {

void drawMenu(Screen& screen, std::string_view title, int height, int width, int column,
              std::initializer_list<MenuEntry> entries) {
    screen.color(1, 7, 1);
    screen.cls();
    titleBox(screen, title, height, width);
    screen.color(4, 7);
    for (const MenuEntry& entry : entries) screen.printAt(entry.row, column, entry.text);
}

}  // namespace kv
