#pragma once

#include "common/control_flow.h"
#include "platform/machine.h"

namespace kv {

// HELP, the help program: a topic menu, each topic shown by the text viewer 24 lines to a page,
// and with Q kivaro61 again in its place.
ProgramEnd helpProgram(Machine& machine);

}  // namespace kv
