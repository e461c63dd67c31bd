#pragma once

#include "common/control_flow.h"
#include "platform/machine.h"
#include "runtime/context.h"

namespace kv {

// One entry into the main loop: resumes the screen that returnCode names, or runs the start-up
// steps and the main menu. Returning from it (or a ReturnToMainLoop) means: enter again.
void mainLoopEntry(Context& ctx);

// Runs the program on the machine from a fresh run state until it ends; the result says how
// (the exit, or a hand-over to another program).
ProgramEnd runProgram(Machine& machine);

}  // namespace kv
