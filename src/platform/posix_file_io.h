#pragma once

#include "platform/file_io.h"

namespace kv {

// The file seam on the host's own system calls. Record locks are open-file-description locks
// (F_OFD_SETLK, F_OFD_SETLKW, F_OFD_GETLK), which NFSv4 carries between hosts; every file is
// opened close-on-exec, so that a program started from this one holds none of its files or
// locks.
class PosixFileIo final : public FileIo {
  public:
    FileHandle open(const std::filesystem::path& path, OpenFlags flags) override;
    FileHandle openTemporary(const std::filesystem::path& directory) override;
    void close(FileHandle file) override;
    std::size_t readAt(FileHandle file, std::uint64_t offset, std::span<char> into) override;
    void writeAt(FileHandle file, std::uint64_t offset, std::string_view bytes) override;
    void append(FileHandle file, std::string_view bytes) override;
    std::uint64_t size(FileHandle file) override;
    void truncate(FileHandle file, std::uint64_t size) override;
    void flush(FileHandle file) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void makeDirectory(const std::filesystem::path& path) override;
    void removeDirectory(const std::filesystem::path& path) override;
    void flushDirectory(const std::filesystem::path& directory) override;
    std::vector<std::string> list(const std::filesystem::path& directory) override;
    std::optional<FileStatus> status(const std::filesystem::path& path, Links links) override;
    bool writableDirectory(const std::filesystem::path& directory) override;
    bool lock(FileHandle file, std::uint64_t offset, std::uint64_t length, LockKind kind,
              LockWait wait) override;
    void unlock(FileHandle file, std::uint64_t offset, std::uint64_t length) override;
    std::optional<LockKind> lockedByOther(FileHandle file, std::uint64_t offset,
                                          std::uint64_t length) override;
};

}  // namespace kv
