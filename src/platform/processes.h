#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Other programs: run and waited for (the shell, the backup), or taking over from this one.
// Programs get an argument vector, never a shell command line.
namespace kv {

class Processes {
  public:
    virtual ~Processes() = default;
    // Runs argv[0] with the arguments in directory dir and waits for it; returns its exit
    // status. Throws Failure 5 when it cannot be started.
    virtual int run(const std::filesystem::path& dir, const std::vector<std::string>& argv) = 0;
    // The interactive shell in directory dir, until the user leaves it; Failure 5 when it
    // cannot be started.
    virtual void runShell(const std::filesystem::path& dir) = 0;
    // Checks that program can take over from this one, before the program ends for it.
    // Throws Failure 53 when it does not exist or cannot be run.
    virtual void checkHandover(const std::filesystem::path& program) = 0;
};

}  // namespace kv
