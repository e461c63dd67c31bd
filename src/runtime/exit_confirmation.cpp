#include "runtime/exit_confirmation.h"

#include "common/control_flow.h"
#include "common/title_box.h"

namespace kv {

void exitConfirmation(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(1, 7);
    screen.cls();
    titleBox(screen, "", 6, 50);
    screen.printAt(11, 20, " DO YOU REALLY WANT TO EXIT THIS PROGRAM ?");
    screen.color(4, 7);
    screen.printAt(13, 38, "(Y/N)");
    screen.color(1, 7);
    if (ctx.keyboard().choice("YN") == 'N') return;
    screen.color(7, 0);
    screen.cls();
    closeAllFiles(ctx.machine);
    throw ProgramEnd{};
}

}  // namespace kv
