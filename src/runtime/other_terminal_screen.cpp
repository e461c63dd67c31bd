/*
 * Draws a notice from a title and a list of lines, then waits for a key.
 */
#include "runtime/other_terminal_screen.h"

#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/title_box.h"

namespace kv {

void otherTerminalScreen(Context& ctx, std::string_view title,
                         std::initializer_list<std::string_view> lines) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, title, 6, 60);
    paint(screen, Role::Prompt);
    int row = 11;
    for (const std::string_view line : lines) {
        screen.printAt(row, 14, line);
        // A blank row separates the lines: a notice of two has them on rows 11 and 13.
        row += 2;
    }
    paint(screen, Role::Menu);
    pressAnyKey(screen, ctx.keyboard());
}

}  // namespace kv
