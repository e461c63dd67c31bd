#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file_io.h"

// The file seam of the tests: every operation is passed on to a real FileIo, and is counted and
// written down in its order first. A test may make the n-th operation fail with a chosen errno
// (nothing of it is done), or stop the program there, as a kill or as a power loss.
//
// The model of a stop, in the manner of the crash tests of trusted storage engines:
// - The program stops before the n-th operation does anything: SimulatedCrash is thrown there,
//   and at every operation after it (a close included), so nothing the program does afterwards
//   reaches the disk. Its open files are closed at the stop, and with them go its record locks,
//   as the system frees those of a killed process.
// - A kill: everything written before the stop stays, flushed or not (the system has it).
// - A power loss: what was not flushed is lost or torn. For each file, the changes made to it
//   since its last flush (writes, appends, truncations) reach the disk in their order up to a
//   cut: a chosen part `kept` of their bytes (0: none of them, 1: all), a write cut at the
//   point being torn there; every later change is undone. A file created and never flushed is
//   there, empty. Directory entries (creates, renames, removes) are taken to be on the disk when
//   the call returns, so a rename of a file whose data was not flushed leaves under the new
//   name what had been flushed of it: nothing, for a file written and renamed unflushed.
//   Files are followed by their names through the renames and removes made here; an unnamed
//   temporary file is gone anyway. The power loss must be armed before the operations it is
//   to judge, for their undoing is written down as they happen.
// One program, one thread at a time is assumed in what is undone (an append is taken to land at
// the size the file had just before); the counting itself is safe between threads.
namespace kv {

// Not a std::exception, not a Failure: no handler of the program takes it for something it
// can go on from.
struct SimulatedCrash {};

struct FileOperation {
    enum class Kind {
        Open,
        OpenTemporary,
        Close,
        ReadAt,
        WriteAt,
        Append,
        Size,
        Truncate,
        Flush,
        Rename,
        Remove,
        MakeDirectory,
        RemoveDirectory,
        FlushDirectory,
        List,
        Status,
        WritableDirectory,
        Lock,
        Unlock,
        LockedByOther,
    };
    Kind kind;
    std::filesystem::path path;  // the name acted on; for a handle, the file's name at the time
    std::filesystem::path to;    // the new name of a rename
    std::uint64_t offset = 0;    // of a read, write, lock; an append's is the size before it
    std::uint64_t length = 0;    // bytes read or written, locked; a truncation's new size

    // "rename /data/~HINUM.SAV.new /data/HINUM.SAV", for a test's message.
    std::string text() const;
};

class TestFileIo final : public FileIo {
  public:
    explicit TestFileIo(FileIo& real) : real_(real) {}

    // Operations are numbered from 1 in their order. The n-th and the count - 1 after it fail
    // with the failure code of error, doing nothing (a close still lets its file go).
    void failAt(std::uint64_t n, int error, std::uint64_t count = 1);
    // The program stops at the n-th operation, as a kill does.
    void killAt(std::uint64_t n);
    // The program stops at the n-th operation as at a power loss that keeps the part kept of
    // every file's unflushed bytes. Arm it before the operations it judges.
    void powerLossAt(std::uint64_t n, double kept = 0);

    std::uint64_t count() const;
    // Every operation so far, the one that stopped the program last.
    std::vector<FileOperation> operations() const;
    bool crashed() const;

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

  private:
    using Kind = FileOperation::Kind;
    enum class Stop { None, Kill, PowerLoss };

    // A file held open: its name now (empty for an unnamed one, or one removed or replaced
    // since), and whether it may be read.
    struct Opened {
        std::filesystem::path path;
        bool readable = false;
    };
    // A change to a file since its last flush, with what it changed.
    struct Unflushed {
        std::uint64_t offset = 0;
        std::string written;  // empty for a truncation
        std::string before;   // the bytes that stood where written went, as far as they were
        std::uint64_t sizeBefore = 0;
        bool truncation = false;
    };

    // Counts and writes down the operation, then fails or stops it as armed. Pre: mutex_ held.
    void begin(FileOperation operation);
    [[noreturn]] void stop();
    void loseUnflushed();
    void undoAfterCut(const std::filesystem::path& path, const std::vector<Unflushed>& changes);
    const Opened& opened(FileHandle file) const;
    // The bytes of the file at offset..offset+length that exist.
    std::string bytesAt(FileHandle file, const Opened& opened, std::uint64_t offset,
                        std::uint64_t length);
    void noteChange(FileHandle file, Unflushed change);
    void forgetName(const std::filesystem::path& path);

    FileIo& real_;
    mutable std::mutex mutex_;
    std::vector<FileOperation> operations_;
    std::uint64_t failFrom_ = 0;
    std::uint64_t failUntil_ = 0;  // the failing operations are failFrom_ .. failUntil_ - 1
    int failError_ = 0;
    std::uint64_t stopAt_ = 0;
    Stop stop_ = Stop::None;
    double kept_ = 0;
    bool tracking_ = false;  // a power loss is armed: the undoing of changes is written down
    bool crashed_ = false;
    std::map<int, Opened> open_;
    std::map<std::filesystem::path, std::vector<Unflushed>> unflushed_;
};

}  // namespace kv
