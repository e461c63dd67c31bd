#pragma once

#include "common/control_flow.h"
#include "platform/machine.h"

namespace kv {

// config, the settings program: the twelve items of KIVARO61.cfg in the current directory (the
// data directory when kivaro61 started it), each changed with the field editor and checked,
// saved after a question; then kivaro61 again in its place.
ProgramEnd settingsProgram(Machine& machine);

}  // namespace kv
