#include "platform/printer_command_port.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/failure.h"

extern char** environ;

namespace kv {
namespace {

[[noreturn]] void deviceFault() {
    throw Failure{failure::kDeviceFault};
}

// A command that ends before it has read the whole printout must not end the program with
// SIGPIPE: the write fails with EPIPE instead.
class IgnoreBrokenPipe {
  public:
    IgnoreBrokenPipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~IgnoreBrokenPipe() { ::sigaction(SIGPIPE, &previous_, nullptr); }
    IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
    IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

  private:
    struct sigaction previous_ {};
};

// posix_spawn's file actions and attributes, released however the start ends.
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

// Starts command with its standard input reading from input; output and errors to /dev/null.
pid_t start(const std::vector<std::string>& command, int input) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    ::posix_spawn_file_actions_adddup2(setup.actions(), input, STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(setup.actions(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(setup.actions(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The command gets the signals as a program normally does, whatever this one ignores.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(setup.attributes(), &defaults);
    ::posix_spawnattr_setsigmask(setup.attributes(), &none);
    ::posix_spawnattr_setflags(setup.attributes(),
                               static_cast<short>(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));

    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], setup.actions(), setup.attributes(), argv.data(), environ) !=
        0) {
        deviceFault();
    }
    return pid;
}

// Everything of bytes into fd; false when the reader went away first.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool endedWell(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void CommandPrinterPort::deliver(std::string_view job, std::size_t& delivered) {
    if (command_.empty()) deviceFault();
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) deviceFault();
    const int readEnd = pipeEnds[0];
    const int writeEnd = pipeEnds[1];
    pid_t pid = 0;
    try {
        pid = start(command_, readEnd);
    } catch (const Failure&) {
        ::close(readEnd);
        ::close(writeEnd);
        throw;
    }
    ::close(readEnd);

    bool written = false;
    {
        const IgnoreBrokenPipe ignoreBrokenPipe;
        written = writeAll(writeEnd, job.substr(delivered));
    }
    ::close(writeEnd);
    const bool ended = endedWell(pid);
    // Only a command that took the whole printout and said so has printed it.
    if (!written || !ended) deviceFault();
    delivered = job.size();
}

}  // namespace kv
