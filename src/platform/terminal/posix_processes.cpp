#include "platform/terminal/posix_processes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/child_process.h"
#include "platform/failure.h"

namespace kv {
namespace {

[[noreturn]] void cannotStart() {
    throw Failure{failure::kCommandProcessor};
}

}  // namespace

int PosixProcesses::run(const std::filesystem::path& dir, const std::vector<std::string>& argv) {
    const TerminalSuspension suspension(terminal_);
    // While the other program has the terminal, the keyboard's interrupt and quit signals reach
    // this program too (it is in the same process group): they must not end it.
    const SignalsIgnored interrupts({SIGINT, SIGQUIT});
    const pid_t pid = startChild(argv, ChildSetup{dir, -1, false});
    if (pid < 0) cannotStart();
    return waitForChild(pid);
}

void PosixProcesses::runShell(const std::filesystem::path& dir) {
    const char* shell = std::getenv("SHELL");
    run(dir, {shell != nullptr && *shell != '\0' ? shell : "/bin/sh"});
}

void PosixProcesses::checkHandover(const std::filesystem::path& program) {
    struct stat info {};
    if (::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(program.c_str(), X_OK) != 0) {
        throw Failure{failure::kFileNotFound};
    }
}

}  // namespace kv
