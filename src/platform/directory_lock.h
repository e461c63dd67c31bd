#pragma once

#include <filesystem>
#include <string_view>

// One user at a time: an exclusive flock on a dedicated file of the data directory. The lock
// belongs to the open file, so it ends with the process however the process ends (a crash or a
// kill included), and the file is opened close-on-exec, so that a program started from this one
// or taking over from it does not hold it.
namespace kv {

// Not a ".tmp" name: start-up deletes those, and a lock file deleted while held stops locking.
inline constexpr std::string_view kLockFileName = "KIVARO61.LCK";

class DirectoryLock {
  public:
    enum class Result { Held, InUse };

    DirectoryLock() = default;
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Takes the lock on file (created when missing), then gives up one held on another file;
    // taking the lock already held is nothing. InUse, with the lock held before kept, when
    // another open of the file holds it. Where the file can be neither created nor opened, this
    // program cannot write either, and nothing is locked. Failure for another error of the open,
    // such as a disk that fails.
    Result take(const std::filesystem::path& file);
    void release();

  private:
    int fd_ = -1;
    std::filesystem::path file_;
};

}  // namespace kv
