#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The file seam: every operation of the programs on files and directories goes through one
// FileIo, so that a test can count, fail or stop any of them (headless/test_file_io.h), and
// FileSystem above it makes no system call of its own. PosixFileIo is the real one.
//
// Paths are host paths, taken as they are (the DOS names are resolved above the seam). Every
// failure is thrown as Failure with the system's failure code for its errno (failureFromErrno);
// a call interrupted by a signal is repeated, never reported. Nothing here keeps state between
// calls but the open files, so one FileIo serves every thread of a program.
namespace kv {

// A file held open through a FileIo: meaningful only to the FileIo that opened it, until it is
// closed there.
struct FileHandle {
    int value = -1;
    bool operator==(const FileHandle&) const = default;
};

struct OpenFlags {
    bool read = true;
    bool write = false;
    bool create = false;     // a missing file is created empty, as named (rw for all less umask)
    bool exclusive = false;  // with create: Failure when the name is taken already
    bool append = false;     // every write goes to the end of the file, whatever is there
    std::uint32_t permissions = 0666;  // of a file created, less the umask
};

enum class FileKind { File, Directory, Link, Other };

struct FileStatus {
    FileKind kind = FileKind::Other;
    std::uint64_t size = 0;
    timespec modified{};
    std::uint32_t mode = 0;  // the permission bits (07777)
    // The same two numbers: the same file, whatever names lead to it.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// Whether two statuses are of one file, whatever names led to them.
inline bool sameFile(const FileStatus& a, const FileStatus& b) {
    return a.device == b.device && a.inode == b.inode;
}

// Whether a status looks through a symbolic link at what it names, or reports the link itself.
enum class Links { Follow, Own };

// Record locks belong to the open file description (the open, not the process or the thread):
// two opens of one file exclude each other even within one process, the locks of one open never
// conflict with each other, and an unlock of a range releases it however often it was locked.
// They end when the file is closed or its process ends, however it ends; nothing is left to
// clean up. A length of 0 reaches from offset to the end of the file and beyond.
enum class LockKind { Shared, Exclusive };
enum class LockWait { Wait, Try };

class FileIo {
  public:
    virtual ~FileIo() = default;

    virtual FileHandle open(const std::filesystem::path& path, OpenFlags flags) = 0;
    // An unnamed file in directory, opened for reading and writing: no name ever leads to it,
    // and it is gone when closed (or when the program ends, however it ends).
    virtual FileHandle openTemporary(const std::filesystem::path& directory) = 0;
    // The handle is let go whatever the outcome; a Failure says that written bytes may be lost.
    virtual void close(FileHandle file) = 0;

    // Reads into `into` from offset on; returns how many bytes came, fewer only where the file
    // ends.
    virtual std::size_t readAt(FileHandle file, std::uint64_t offset, std::span<char> into) = 0;
    // Writes all of bytes at offset, extending the file when it is shorter (a gap left before
    // offset reads as zero bytes).
    virtual void writeAt(FileHandle file, std::uint64_t offset, std::string_view bytes) = 0;
    // Opened with append: all of bytes at the end of the file, in one write where the system
    // takes them so (two programs appending at once do not interleave within such a write).
    virtual void append(FileHandle file, std::string_view bytes) = 0;
    virtual std::uint64_t size(FileHandle file) = 0;
    virtual void truncate(FileHandle file, std::uint64_t size) = 0;
    // Returns when the bytes written are on the disk. A device or a pipe keeps nothing to flush.
    virtual void flush(FileHandle file) = 0;

    // Renames from to to, replacing a file of that name at once (never neither is there).
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removes a file (not a directory).
    virtual void remove(const std::filesystem::path& path) = 0;
    virtual void makeDirectory(const std::filesystem::path& path) = 0;
    // Removes an empty directory.
    virtual void removeDirectory(const std::filesystem::path& path) = 0;
    // Returns when the directory's entries (the files created, renamed and removed in it) are on
    // the disk.
    virtual void flushDirectory(const std::filesystem::path& directory) = 0;
    // The names of the directory's entries, without "." and "..", in the directory's own order.
    virtual std::vector<std::string> list(const std::filesystem::path& directory) = 0;
    // Nothing when there is no such entry (or a name on the way is not a directory).
    virtual std::optional<FileStatus> status(const std::filesystem::path& path, Links links) = 0;
    // Whether this program may create, change and remove entries in the directory, as the file
    // system itself judges (it knows a read-only mount, and the rights of root); Failure for
    // another error, such as a directory that is not there.
    virtual bool writableDirectory(const std::filesystem::path& directory) = 0;

    // Locks offset..offset+length of the file for this open of it. With Try, false when another
    // open holds a lock there that this one conflicts with; with Wait, waits for it to go. An
    // exclusive lock needs the file opened for writing, a shared one for reading.
    virtual bool lock(FileHandle file, std::uint64_t offset, std::uint64_t length, LockKind kind,
                      LockWait wait) = 0;
    virtual void unlock(FileHandle file, std::uint64_t offset, std::uint64_t length) = 0;
    // The kind of a lock that another open (of this program or any other) holds on part of the
    // range; nothing when the range is free of them. For counting who is there, not for
    // deciding to write: the answer may be old by the time it is read.
    virtual std::optional<LockKind> lockedByOther(FileHandle file, std::uint64_t offset,
                                                  std::uint64_t length) = 0;
};

}  // namespace kv
