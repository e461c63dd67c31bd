#pragma once

#include "common/recovery.h"
#include "platform/machine.h"
#include "runtime/run_state.h"
#include "runtime/terminal_session.h"

namespace kv {

// What every screen flow works on: the machine, the run state, the recovery routines and this
// terminal's place on the data directory.
struct Context {
    Machine& machine;
    RunState& state;
    Recovery& recovery;
    TerminalSession& terminal;

    Screen& screen() const { return machine.screen; }
    Keyboard& keyboard() const { return machine.keyboard; }
    FileSystem& files() const { return machine.files; }
    Printer& printer() const { return machine.printer; }
    Speaker& speaker() const { return machine.speaker; }
    Clock& clock() const { return machine.clock; }
    Processes& processes() const { return machine.processes; }
};

// Closes every file the program holds open (every file opened through machine.files, and the
// printout being composed, which is dropped).
void closeAllFiles(Machine& machine);

// Gives up the flow's screen: closes all files and returns to the main loop, which runs its
// entry again (or resumes where returnCode says).
[[noreturn]] void returnToMainLoop(Machine& machine);

}  // namespace kv
