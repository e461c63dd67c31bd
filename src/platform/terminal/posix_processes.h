#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/terminal/terminal.h"

namespace kv {

// Other programs on the real machine. They are started from an argument vector (argv[0] looked
// up on PATH), never through a shell command line, and get the terminal as it was before this
// program took it; it is taken back when they end. While one runs, Ctrl-C and Ctrl-\ are for
// it alone.
class PosixProcesses final : public Processes {
  public:
    explicit PosixProcesses(Terminal& terminal) : terminal_(terminal) {}

    // The exit status; 128 + the signal number for a program killed by a signal.
    int run(const std::filesystem::path& dir, const std::vector<std::string>& argv) override;
    // $SHELL, or /bin/sh when that is not set.
    void runShell(const std::filesystem::path& dir) override;
    void checkHandover(const std::filesystem::path& program) override;

  private:
    Terminal& terminal_;
};

}  // namespace kv
