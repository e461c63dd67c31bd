#pragma once

#include "common/recovery.h"
#include "runtime/context.h"

namespace kv {

// The recovery of the field inspection forms and of every printed history (page 2's too). A
// printer out of paper (27) or not ready (71) gets the device-fault screen in the colours in
// effect: any key delivers again, Esc gives the main loop. A missing call list is created empty
// and read again; a missing history file (or history folder) is an empty history. Everything
// else, a device fault (25) among it, gets the generic error screen and then the main loop.
RecoveryRoutine inspectionPrintingRoutine(Context& ctx);

}  // namespace kv
