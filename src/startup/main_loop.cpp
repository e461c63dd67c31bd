#include "startup/main_loop.h"

#include "startup/context.h"
#include "startup/fault_screens.h"
#include "startup/start_up.h"

namespace kv {

void closeAllFiles(Machine& machine) {
    machine.printer.abandonJob();
}

void returnToMainLoop(Machine& machine) {
    closeAllFiles(machine);
    throw ReturnToMainLoop{};
}

ProgramEnd runProgram(Machine& machine) {
    RunState state;
    Recovery recovery([&machine] { closeAllFiles(machine); });
    Context ctx{machine, state, recovery};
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
