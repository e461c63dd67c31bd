/*
 * Puts the menu role's colours and border in effect before the clear, which blanks the page in
 * them.
 */
#include "common/menu_screen.h"

#include "common/palette.h"
#include "common/title_box.h"

namespace kv {

void drawMenuFrame(Screen& screen, std::string_view title, int height, int width) {
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, title, height, width);
    paint(screen, Role::Prompt);
}

}  // namespace kv
