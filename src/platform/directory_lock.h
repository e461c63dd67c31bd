#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/file_io.h"

// One user at a time: an exclusive record lock on a byte of a dedicated file of the data
// directory. The lock belongs to the open of the file, so it ends with the process however the
// process ends (a crash or a kill included), and the file is opened close-on-exec, so that a
// program started from this one or taking over from it does not hold it.
namespace kv {

// Not a ".tmp" name: start-up deletes those, and a lock file deleted while held stops locking.
inline constexpr std::string_view kLockFileName = "KIVARO61.LCK";
// The byte of the lock file that the one user holds: one of its own, far above the bytes that
// other locks of the data directory may stand for, so that it meets none of them.
inline constexpr std::uint64_t kDirectoryLockByte = std::uint64_t{1} << 40;

class DirectoryLock {
  public:
    enum class Result { Held, InUse };

    explicit DirectoryLock(FileIo& io) : io_(io) {}
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Takes the lock on file (created when missing), then gives up one held on another file;
    // taking the lock already held is nothing. InUse, with the lock held before kept, when
    // another open of the file holds it. Where the file can be neither created nor opened, this
    // program cannot write either, and nothing is locked; a file that may only be read (another
    // user's) is locked shared, and counts as in use while any other open holds a lock on it.
    // Failure for another error of the open, such as a disk that fails.
    Result take(const std::filesystem::path& file);
    void release();

  private:
    FileIo& io_;
    std::optional<FileHandle> held_;
    std::filesystem::path file_;
};

}  // namespace kv
