#pragma once

#include "common/recovery.h"
#include "runtime/context.h"

namespace kv {

// The recovery of the permit and certificate printouts. A printer that faults (25) or is out of
// paper (27) gets its own screen in 4 on 7 with border 1: any key delivers the printout again,
// Esc gives the main loop. Everything else, a missing notice file or a disk that is not ready
// among them, gets the generic error screen and then the main loop.
RecoveryRoutine printingRoutine(Context& ctx);

}  // namespace kv
