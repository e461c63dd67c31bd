#pragma once

#include "common/recovery.h"
#include "runtime/context.h"

// The recovery routines of the start-up and the general group. Each module that brings a group
// of its own builds it on these.
namespace kv {

// Start-up (reading the inspector list, the configuration and the printer resource file): a
// missing file stops the program with the missing-configuration screen; anything else is
// handled as by the general routine.
RecoveryRoutine startUpRoutine(Context& ctx);

// General (the main menu and most screens): a missing file is settled by step; a printer that
// faults, runs out of paper or is not ready gets the device-fault screen in 4 on 7; anything else
// the generic error screen, after which HINUM.SAV that could not be raised to the permits on
// file is left for the next start-up.
RecoveryRoutine generalRoutine(Context& ctx);

}  // namespace kv
