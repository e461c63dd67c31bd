#include "common/menu_screen.h"

#include "common/title_box.h"

namespace kv {

void drawMenu(Screen& screen, std::string_view title, int height, int width,
              std::initializer_list<ScreenText> entries) {
    screen.color(1, 7, 1);
    screen.cls();
    titleBox(screen, title, height, width);
    screen.color(4, 7);
    printTexts(screen, entries);
}

}  // namespace kv
