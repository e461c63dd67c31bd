/*
 * Carries out file work through Linux system calls and turns each reported error into a Failure
 * built from errno. Reads and writes at an offset leave the handle's own position alone, while
 * append relies on it. Calls that a signal may interrupt are repeated, and short transfers are
 * continued until the whole request is done or nothing more comes. Some errors are answers instead
 * of failures: a missing path, a directory that may not be written, a lock held elsewhere. Locks
 * belong to the open handle, so two handles in one process can block each other.
 */
#include "platform/posix_file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/failure.h"

namespace kv {
namespace {

// Takes an error number saved earlier, for callers that must close something before they throw.
[[noreturn]] void failWith(int error) {
    throw Failure{failureFromErrno(error), error};
}

// Must come straight after the failed call, since any library call in between may change errno.
[[noreturn]] void failFromErrno() {
    failWith(errno);
}

// Runs call until a signal no longer interrupts it; its result.
template <class Call>
auto uninterrupted(Call call) {
    for (;;) {
        const auto result = call();
        // errno is looked at only after a negative result, as success leaves an old value in it.
        if (result >= 0 || errno != EINTR) return result;
    }
}

int openFlags(OpenFlags flags) {
    int mode = flags.write ? (flags.read ? O_RDWR : O_WRONLY) : O_RDONLY;
    if (flags.create) mode |= O_CREAT;
    // O_EXCL has a defined meaning only together with O_CREAT, so exclusive without create is
    // dropped.
    if (flags.create && flags.exclusive) mode |= O_EXCL;
    // On Linux even pwrite goes to the end of a file opened this way, so writeAt keeps to its
    // offset only on handles opened without append.
    if (flags.append) mode |= O_APPEND;
    return mode | O_CLOEXEC;
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::File;
    if (S_ISDIR(mode)) return FileKind::Directory;
    // Seen only when the status came from lstat; stat reports what the link leads to.
    if (S_ISLNK(mode)) return FileKind::Link;
    return FileKind::Other;
}

// The lock request for a range; a length of 0 runs to the end of the file and beyond.
struct flock lockRequest(short type, std::uint64_t offset, std::uint64_t length) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = static_cast<off_t>(offset);
    request.l_len = static_cast<off_t>(length);
    request.l_pid = 0;  // open-file-description locks belong to no process
    return request;
}

}  // namespace

FileHandle PosixFileIo::open(const std::filesystem::path& path, OpenFlags flags) {
    const int fd = uninterrupted([&] {
        return ::open(path.c_str(), openFlags(flags), static_cast<mode_t>(flags.permissions));
    });
    if (fd < 0) failFromErrno();
    return FileHandle{fd};
}

FileHandle PosixFileIo::openTemporary(const std::filesystem::path& directory) {
    // O_TMPFILE takes the directory itself as the path and makes a file without a name in it,
    // readable and writable by its owner alone.
    int fd = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // A file system without unnamed files: a unique name, removed at once.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // mkostemp writes the chosen letters over the X's in this string, so unlink below gets the
        // real name. The open descriptor keeps the file alive without it.
        std::string name = (directory / "kivaro61-XXXXXX").string();
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0) ::unlink(name.c_str());
    }
    if (fd < 0) failFromErrno();
    return FileHandle{fd};
}

void PosixFileIo::close(FileHandle file) {
    // The descriptor is gone whatever close says; EINTR leaves nothing undone on Linux.
    if (::close(file.value) != 0 && errno != EINTR) failFromErrno();
}

std::size_t PosixFileIo::readAt(FileHandle file, std::uint64_t offset, std::span<char> into) {
    std::size_t got = 0;
    // One pread may bring less than asked, so only 0 counts as the end of the file. With 150 bytes
    // in the file, offset 100 and room for 100, the first read gets 50, the next 0, and the result
    // is 50.
    while (got < into.size()) {
        const ssize_t n = uninterrupted([&] {
            return ::pread(file.value, into.data() + got, into.size() - got,
                           static_cast<off_t>(offset + got));
        });
        if (n < 0) failFromErrno();
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// A failure part way leaves the bytes already written in place; a caller that needs all or nothing
// must cut the file back, as the printer's held job does.
void PosixFileIo::writeAt(FileHandle file, std::uint64_t offset, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = uninterrupted([&] {
            return ::pwrite(file.value, bytes.data() + done, bytes.size() - done,
                            static_cast<off_t>(offset + done));
        });
        if (n < 0) failFromErrno();
        if (n == 0) throw Failure{failure::kDiskFull, ENOSPC};  // the disk takes nothing more
        done += static_cast<std::size_t>(n);
    }
}

// Writes at the handle's position, which is the end of the file at each write only when it was
// opened with append.
void PosixFileIo::append(FileHandle file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n =
            uninterrupted([&] { return ::write(file.value, bytes.data(), bytes.size()); });
        if (n < 0) failFromErrno();
        if (n == 0) throw Failure{failure::kDiskFull, ENOSPC};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::uint64_t PosixFileIo::size(FileHandle file) {
    struct stat status {};
    if (::fstat(file.value, &status) != 0) failFromErrno();
    return static_cast<std::uint64_t>(status.st_size);
}

// A size beyond the present end lengthens the file with zero bytes.
void PosixFileIo::truncate(FileHandle file, std::uint64_t size) {
    if (uninterrupted([&] { return ::ftruncate(file.value, static_cast<off_t>(size)); }) != 0) {
        failFromErrno();
    }
}

void PosixFileIo::flush(FileHandle file) {
    // EINVAL: a device or pipe, which keeps nothing to flush.
    if (uninterrupted([&] { return ::fsync(file.value); }) != 0 && errno != EINVAL) {
        failFromErrno();
    }
}

// An existing file at the new name is replaced in one step, so others see either the old file or
// the new one. Both names must lie on the same file system.
void PosixFileIo::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) failFromErrno();
}

// Handles still open on the file keep its contents until they are closed.
void PosixFileIo::remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) failFromErrno();
}

void PosixFileIo::makeDirectory(const std::filesystem::path& path) {
    // The process's umask takes its bits away from 0777. A directory that already exists is a
    // failure.
    if (::mkdir(path.c_str(), 0777) != 0) failFromErrno();
}

void PosixFileIo::removeDirectory(const std::filesystem::path& path) {
    if (::rmdir(path.c_str()) != 0) failFromErrno();
}

// A new, renamed or removed name is recorded in the directory, so flushing the file alone does not
// ensure that the name survives a crash.
void PosixFileIo::flushDirectory(const std::filesystem::path& directory) {
    const int fd = uninterrupted(
        [&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) failFromErrno();
    const int flushed = uninterrupted([&] { return ::fsync(fd); });
    // Saved because close may overwrite errno before the failure is thrown.
    const int error = errno;
    ::close(fd);
    if (flushed != 0) failWith(error);
}

// The names come in the order the file system gives them, unsorted.
std::vector<std::string> PosixFileIo::list(const std::filesystem::path& directory) {
    DIR* stream = ::opendir(directory.c_str());
    if (stream == nullptr) failFromErrno();
    std::vector<std::string> names;
    for (;;) {
        // readdir gives nullptr both at the end and on an error; only an error sets errno.
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        // The name is copied because the entry may be overwritten by the next readdir.
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const int error = errno;
    ::closedir(stream);
    // Half a listing would take a name that is there for one that is not.
    if (error != 0) failWith(error);
    return names;
}

std::optional<FileStatus> PosixFileIo::status(const std::filesystem::path& path, Links links) {
    struct stat info {};
    const int result =
        links == Links::Follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    if (result != 0) {
        // ENOTDIR means that a part of the path before the last is no directory, so nothing can be
        // there either. A followed link whose target is gone also ends here.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        failFromErrno();
    }
    FileStatus status;
    status.kind = kindOf(info.st_mode);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.modified = info.st_mtim;
    // Keeps the permission bits and drops the file type, which kind already holds: 0100644 becomes
    // 0644.
    status.mode = info.st_mode & 07777;
    status.device = info.st_dev;
    status.inode = info.st_ino;
    return status;
}

bool PosixFileIo::writableDirectory(const std::filesystem::path& directory) {
    // Adding or removing names in a directory needs both write and search permission.
    if (::access(directory.c_str(), W_OK | X_OK) == 0) return true;
    // These refusals mean no; other errors, such as a missing directory, are thrown.
    if (errno == EACCES || errno == EPERM || errno == EROFS) return false;
    failFromErrno();
}

bool PosixFileIo::lock(FileHandle file, std::uint64_t offset, std::uint64_t length, LockKind kind,
                       LockWait wait) {
    // A shared lock needs a handle open for reading, an exclusive one a handle open for writing.
    struct flock request =
        lockRequest(kind == LockKind::Shared ? F_RDLCK : F_WRLCK, offset, length);
    const int command = wait == LockWait::Wait ? F_OFD_SETLKW : F_OFD_SETLK;
    if (uninterrupted([&] { return ::fcntl(file.value, command, &request); }) == 0) return true;
    // Either error may report a conflicting lock, and only a caller that chose not to wait gets
    // false for it.
    if (wait == LockWait::Try && (errno == EAGAIN || errno == EACCES)) return false;
    failFromErrno();
}

void PosixFileIo::unlock(FileHandle file, std::uint64_t offset, std::uint64_t length) {
    // Unlocking part of a locked range leaves the rest locked, and a range that holds no lock is
    // no error.
    struct flock request = lockRequest(F_UNLCK, offset, length);
    if (uninterrupted([&] { return ::fcntl(file.value, F_OFD_SETLK, &request); }) != 0) {
        failFromErrno();
    }
}

std::optional<LockKind> PosixFileIo::lockedByOther(FileHandle file, std::uint64_t offset,
                                                   std::uint64_t length) {
    // Asked as for an exclusive lock, which every lock of another open conflicts with.
    struct flock request = lockRequest(F_WRLCK, offset, length);
    if (uninterrupted([&] { return ::fcntl(file.value, F_OFD_GETLK, &request); }) != 0) {
        failFromErrno();
    }
    // The call overwrites request with a lock that stands in the way, or sets only its type to
    // F_UNLCK when there is none. The handle's own locks do not show, and the answer may be out of
    // date at once, so only lock can claim the range.
    if (request.l_type == F_UNLCK) return std::nullopt;
    return request.l_type == F_RDLCK ? LockKind::Shared : LockKind::Exclusive;
}

}  // namespace kv
