/*
 * Ends a flow by dropping the unfinished printout, closing all files and throwing.
 */
#include "runtime/context.h"

namespace kv {

void closeAllFiles(Machine& machine) {
    machine.printer.abandonJob();
    machine.files.closeAll();
}

void returnToMainLoop(Machine& machine) {
    closeAllFiles(machine);
    throw ReturnToMainLoop{};
}

}  // namespace kv
