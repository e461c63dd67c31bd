#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Other programs started from this one: always from an argument vector, never through a shell
// command line.
namespace kv {

// Signals this program ignores for the lifetime of a scope; their handling before is put back.
class SignalsIgnored {
  public:
    explicit SignalsIgnored(std::initializer_list<int> signals);
    ~SignalsIgnored();
    SignalsIgnored(const SignalsIgnored&) = delete;
    SignalsIgnored& operator=(const SignalsIgnored&) = delete;

  private:
    std::vector<std::pair<int, struct sigaction>> previous_;
};

struct ChildSetup {
    std::optional<std::filesystem::path> directory;  // where it runs; this program's otherwise
    int input = -1;      // a descriptor for its standard input; -1 keeps this program's
    bool quiet = false;  // its standard output and errors go to /dev/null
};

// Starts argv (argv[0] looked up on PATH) with the signals a program normally starts with,
// whatever this one ignores or blocks. Returns -1 when it cannot be started.
pid_t startChild(const std::vector<std::string>& argv, const ChildSetup& setup);

// Waits for it to end: its exit status, 128 + the signal number when a signal killed it, -1
// when it cannot be waited for.
int waitForChild(pid_t pid);
// The same, waiting at most timeLimit: nothing when it is still running then.
std::optional<int> waitForChild(pid_t pid, std::chrono::milliseconds timeLimit);
// Kills it and waits until it is gone.
void endChild(pid_t pid);

}  // namespace kv
