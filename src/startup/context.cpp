/*
 * Drops the open print job and unwinds to the main loop.
 */
#include "startup/context.h"

namespace kv {

void closeAllFiles(Machine& machine) {
    machine.printer.abandonJob();
}

void returnToMainLoop(Machine& machine) {
    closeAllFiles(machine);
    throw ReturnToMainLoop{};
}

}  // namespace kv
