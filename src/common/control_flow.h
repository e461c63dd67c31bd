#pragma once

#include <filesystem>
#include <string>

// The explicit exits of a screen flow. Each is thrown and caught in exactly one place.
namespace kv {

// A flow gives up its screen: caught only by the main loop, which runs its entry again.
struct ReturnToMainLoop {};

// The program ends: by the exit confirmation, after a screen saying why it cannot run, or to
// hand the machine over to another program (the help or settings program, or itself afresh).
struct ProgramEnd {
    enum class Kind {
        Exit,       // the user left it
        CannotRun,  // the program could not run: its configuration or data directory is
                    // missing or unusable, or another copy holds the data directory
        Handover,
        Restart,
    };
    Kind kind = Kind::Exit;
    std::filesystem::path program;  // for Handover
};

}  // namespace kv
