#include "menus/main_loop.h"

#include "entry/review.h"
#include "menus/main_menu.h"
#include "permits/permit_view.h"
#include "platform/user_identity.h"
#include "runtime/fault_screens.h"
#include "runtime/start_up.h"
#include "search/search_menu.h"

namespace kv {

void mainLoopEntry(Context& ctx) {
    RunState& state = ctx.state;
    // A flow that gave up its screen may name the screen to come back to.
    if (state.returnCode == 2) {
        state.returnCode = 0;
        showPermit(ctx);
        return;
    }
    if (state.returnCode == 3) {
        state.returnCode = 0;
        doAnotherScreen(ctx);
        return;
    }
    if (state.returnCode == 4) {
        state.returnCode = 0;
        searchMenu(ctx);
    }
    startUp(ctx);
    while (mainMenu(ctx) == MenuExit::EnterDataDirectory) prepareDataDirectory(ctx);
}

ProgramEnd runProgram(Machine& machine) {
    RunState state;
    Recovery recovery([&machine] { closeAllFiles(machine); });
    // Left when the run ends, however it ends: before a hand-over the next program starts in.
    TerminalSession terminal(machine);
    Context ctx{machine, state, recovery, terminal};
    for (;;) {
        try {
            mainLoopEntry(ctx);
        } catch (const ReturnToMainLoop&) {
        } catch (const ProgramEnd& end) {
            return end;
        } catch (const Failure& failure) {
            // A failure inside a recovery routine itself (disk full while creating a file it
            // was to create): nothing is left to settle it but the generic error screen.
            closeAllFiles(machine);
            genericErrorScreen(ctx, failure, Step{0});
        }
    }
}

}  // namespace kv
