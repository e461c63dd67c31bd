/*
 * Starts other programs with posix_spawnp and collects how they end. A pid from startChild stays
 * the caller's to reap, through one of the waits or endChild; otherwise the ended child lingers as
 * a zombie. SignalsIgnored changes signal handling in this process only for a scope, and
 * startChild undoes such settings for the child.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace kv {
namespace {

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
    // A copy would destroy the same spawn objects a second time.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t* actions() { return &actions_; }
    posix_spawnattr_t* attributes() { return &attributes_; }

  private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
};

}  // namespace

SignalsIgnored::SignalsIgnored(std::initializer_list<int> signals) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int signal : signals) {
        struct sigaction before {};
        ::sigaction(signal, &ignore, &before);
        // The handling found at entry is kept per signal for the destructor. It belongs to the
        // whole process, so other threads see the change too.
        previous_.emplace_back(signal, before);
    }
}

SignalsIgnored::~SignalsIgnored() {
    for (const auto& [signal, before] : previous_) ::sigaction(signal, &before, nullptr);
}

pid_t startChild(const std::vector<std::string>& argv, const ChildSetup& setup) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);  // and the null that ends them
    // The spawn call wants char* but does not write to the strings; the pointers stay good because
    // argv outlives the call.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    SpawnSetup spawn;
    if (setup.directory) {
        ::posix_spawn_file_actions_addchdir_np(spawn.actions(), setup.directory->c_str());
    }
    // The child gets a duplicate as descriptor 0; the caller's own descriptor stays open and
    // remains the caller's to close.
    if (setup.input >= 0) ::posix_spawn_file_actions_adddup2(spawn.actions(), setup.input, 0);
    if (setup.quiet) {
        ::posix_spawn_file_actions_addopen(spawn.actions(), 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(spawn.actions(), 2, "/dev/null", O_WRONLY, 0);
    }
    // An ignored signal stays ignored across exec, so these are put back to their defaults in the
    // child, even inside a SignalsIgnored scope.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP})
        sigaddset(&defaults, signal);
    // The blocked mask is inherited as well; an empty one lets signals reach the child.
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(spawn.attributes(), &defaults);
    ::posix_spawnattr_setsigmask(spawn.attributes(), &none);
    ::posix_spawnattr_setflags(spawn.attributes(),
                               static_cast<short>(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
    pid_t pid = 0;
    // The error comes back as the return value, not through errno, so anything but 0 means no
    // child to wait for.
    if (::posix_spawnp(&pid, args[0], spawn.actions(), spawn.attributes(), args.data(), environ) !=
        0) {
        return -1;
    }
    return pid;
}

namespace {

int exitStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child killed by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

int waitForChild(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return exitStatus(status);
}

std::optional<int> waitForChild(pid_t pid, std::chrono::milliseconds timeLimit) {
    // Looked at every few milliseconds: a print command ends within a few of them.
    constexpr std::chrono::milliseconds kPoll{5};
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child runs. The look comes before the deadline test, so even
        // a zero limit picks up a child that has already ended.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) return exitStatus(status);
        if (ended < 0 && errno != EINTR) return -1;
        // The child is still running and unreaped here; the caller must wait again or call
        // endChild.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        ::poll(nullptr, 0, static_cast<int>(kPoll.count()));
    }
}

void endChild(pid_t pid) {
    ::kill(pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this unlimited wait is for the kill to take effect,
    // and it reaps the child.
    waitForChild(pid);
}

}  // namespace kv
