#include "runtime/exit_confirmation.h"

#include "common/control_flow.h"
#include "common/palette.h"
#include "common/title_box.h"

namespace kv {

void exitConfirmation(Context& ctx) {
    Screen& screen = ctx.screen();
    paint(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "", 6, 50);
    screen.printAt(11, 20, " DO YOU REALLY WANT TO EXIT THIS PROGRAM ?");
    paint(screen, Role::Prompt);
    screen.printAt(13, 38, "(Y/N)");
    paint(screen, Role::Menu);
    if (ctx.keyboard().choice("YN") == 'N') return;
    paint(screen, Role::Plain);
    screen.cls();
    closeAllFiles(ctx.machine);
    throw ProgramEnd{};
}

}  // namespace kv
