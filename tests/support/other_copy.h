#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_io.h"
#include "platform/posix_file_io.h"

namespace kv::test {

// Another copy of the program on another terminal, as far as the lock of a data directory goes:
// its own open of the lock file, holding the directory's byte, until it ends.
class OtherCopy {
  public:
    explicit OtherCopy(const std::filesystem::path& dir);
    ~OtherCopy() { end(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    void end();

  private:
    PosixFileIo io_;
    std::optional<FileHandle> file_;
};

// Whether any open of the lock file of dir holds the directory's byte now.
bool directoryLocked(const std::filesystem::path& dir);

}  // namespace kv::test
