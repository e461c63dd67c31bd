#pragma once

#include "common/control_flow.h"
#include "platform/machine.h"

namespace kv {

// Runs the program on the machine from a fresh run state until it ends; the result says how
// (the exit, or a hand-over to another program).
ProgramEnd runProgram(Machine& machine);

}  // namespace kv
