#pragma once

#include "common/recovery.h"
#include "runtime/context.h"

// The recovery routines of the reports. A printer device fault gets the device-fault screen in
// the colours in effect (any key prints again, Esc gives the main loop); failures not named
// below get the generic error screen.
namespace kv {

// The census pass with the summary, the census report and the permit-number listing. A missing
// file makes the step run again: a work file gone missing is first created empty, and one
// already gone when it is to be deleted needs nothing more.
RecoveryRoutine censusRoutine(Context& ctx);

// The inspection activity report: a history file that cannot be found sets returnCode to 1 and
// the report goes on after the step; the scan clears it and skips that permit.
RecoveryRoutine inspectionActivityRoutine(Context& ctx);

}  // namespace kv
