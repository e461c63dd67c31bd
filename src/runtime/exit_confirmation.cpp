/*
 * Asks in a box whether to end the program, and on yes ends it by throwing ProgramEnd.
 */
#include "runtime/exit_confirmation.h"

#include "common/boxed_question.h"
#include "common/control_flow.h"

namespace kv {

void exitConfirmation(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Menu, 11, 20, " DO YOU REALLY WANT TO EXIT THIS PROGRAM ?"},
        {Role::Prompt, 13, 38, "(Y/N)"},
    };
    Screen& screen = ctx.screen();
    if (!askInBox(
            screen, ctx.keyboard(),
            BoxedQuestion<bool>{Role::Menu, Border::Kept, "", 6, 50, kLines, kYesNo, Role::Menu})) {
        // The answer was no: nothing has been closed, so the caller goes on with its files open.
        return;
    }
    paint(screen, Role::Plain);
    screen.cls();
    closeAllFiles(ctx.machine);
    throw ProgramEnd{};
}

}  // namespace kv
