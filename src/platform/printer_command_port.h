#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace kv {

// Printing through a command, for example "lp -o raw" (which honours LPDEST and PRINTER). The
// command is started for each printout and gets the printout whole on its standard input; it is
// started from an argument vector, never through a shell. Its output and error output go to
// /dev/null, so that nothing it says lands on the screen.
//
// A command that cannot be started, ends with a status other than 0 or is killed is a device
// fault (25); the printout then counts as not printed at all. So is a command that stops taking
// the printout, or does not end once it has it, for longer than its time limit: it is killed, so
// that the program is never left waiting for it.
class CommandPrinterPort final : public PrinterPort {
  public:
    // Long enough for a print spooler on a busy machine, short enough for a clerk to wait.
    static constexpr std::chrono::milliseconds kTimeLimit{30'000};

    // Pre: command is not empty; command[0] is looked up on PATH.
    explicit CommandPrinterPort(std::vector<std::string> command,
                                std::chrono::milliseconds timeLimit = kTimeLimit)
        : command_(std::move(command)), timeLimit_(timeLimit) {}
    void deliver(const PrintJob& job, std::size_t& delivered) override;

    const std::vector<std::string>& command() const { return command_; }

  private:
    std::vector<std::string> command_;
    std::chrono::milliseconds timeLimit_;
};

}  // namespace kv
