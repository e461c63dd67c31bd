#include "platform/terminal/posix_processes.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/failure.h"

extern char** environ;

namespace kv {
namespace {

[[noreturn]] void cannotStart() {
    throw Failure{failure::kCommandProcessor};
}

// While another program has the terminal, the keyboard's interrupt and quit signals reach this
// program too (it is in the same process group): they must not end it, as system(3) does.
class InterruptsIgnored {
  public:
    InterruptsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &previous_[0]);
        ::sigaction(SIGQUIT, &ignore, &previous_[1]);
    }
    ~InterruptsIgnored() {
        ::sigaction(SIGINT, &previous_[0], nullptr);
        ::sigaction(SIGQUIT, &previous_[1], nullptr);
    }
    InterruptsIgnored(const InterruptsIgnored&) = delete;
    InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

  private:
    std::array<struct sigaction, 2> previous_{};
};

class SpawnSetup {
  public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t* actions() { return &actions_; }
    posix_spawnattr_t* attributes() { return &attributes_; }

  private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
};

// Starts argv in dir with the signals as a program normally gets them; cannot start: Failure 5.
pid_t start(const std::filesystem::path& dir, const std::vector<std::string>& argv) {
    if (argv.empty()) cannotStart();
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    SpawnSetup setup;
    ::posix_spawn_file_actions_addchdir_np(setup.actions(), dir.c_str());
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP})
        sigaddset(&defaults, signal);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(setup.attributes(), &defaults);
    ::posix_spawnattr_setsigmask(setup.attributes(), &none);
    ::posix_spawnattr_setflags(setup.attributes(),
                               static_cast<short>(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], setup.actions(), setup.attributes(), args.data(), environ) !=
        0) {
        cannotStart();
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

int PosixProcesses::run(const std::filesystem::path& dir, const std::vector<std::string>& argv) {
    const TerminalSuspension suspension(terminal_);
    const InterruptsIgnored interruptsIgnored;
    return waitFor(start(dir, argv));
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
