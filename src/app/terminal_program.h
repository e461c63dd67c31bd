#pragma once

#include <functional>

#include "common/control_flow.h"
#include "platform/machine.h"

namespace kv {

using Program = std::function<ProgramEnd(Machine&)>;

// What every program of this repository does on the real terminal: a UTF-8 locale, the drive
// and printer settings, the terminal set up and always put back, and at the end the program it
// hands over to started in its place. kivaro61 tells the programs it hands over to where it is
// (KIVARO61_PROGRAM), so that they can start it again; they look for it there first and then
// on the PATH. Returns main's exit status (it returns at all after a hand-over only when the
// next program cannot be started).
int runOnTerminal(const char* name, int argc, char** argv, const Program& program);

}  // namespace kv
