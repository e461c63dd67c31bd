#include "platform/directory_lock.h"

#include "platform/failure.h"

namespace kv {

DirectoryLock::~DirectoryLock() {
    try {
        release();
    } catch (...) {
        // A program stopped dead (a test's simulated crash) holds nothing any longer either.
    }
}

namespace {

// The failures of a directory where this program may not create the lock file, or of a lock
// file it may not open for writing: permission denied (a read-only disk too), a full disk, a
// file gone meanwhile.
bool nothingToLockWith(const Failure& failure) {
    return failure.code == failure::kPermissionDenied || failure.code == failure::kDiskFull ||
           failure.code == failure::kFileNotFound;
}

struct LockFile {
    FileHandle handle;
    bool writable = false;
};

// The lock file opened, or nothing when there is nothing to lock with; Failure for another
// error, such as a disk that fails.
std::optional<LockFile> openLockFile(FileIo& io, const std::filesystem::path& file) {
    try {
        return LockFile{io.open(file, OpenFlags{.write = true, .create = true}), true};
    } catch (const Failure& failure) {
        if (!nothingToLockWith(failure)) throw;
    }
    try {
        return LockFile{io.open(file, OpenFlags{}), false};
    } catch (const Failure& failure) {
        if (!nothingToLockWith(failure)) throw;
    }
    return std::nullopt;
}

// Whether this open of the lock file now holds the directory alone. A file opened for reading
// only takes a shared lock, which any other lock on the byte rules out.
bool holdAlone(FileIo& io, const LockFile& file) {
    if (file.writable) {
        return io.lock(file.handle, kDirectoryLockByte, 1, LockKind::Exclusive, LockWait::Try);
    }
    if (!io.lock(file.handle, kDirectoryLockByte, 1, LockKind::Shared, LockWait::Try)) return false;
    return !io.lockedByOther(file.handle, kDirectoryLockByte, 1);
}

void closeQuietly(FileIo& io, FileHandle handle) {
    try {
        io.close(handle);
    } catch (const Failure&) {
    }
}

}  // namespace

DirectoryLock::Result DirectoryLock::take(const std::filesystem::path& file) {
    if (held_ && file == file_) return Result::Held;
    const std::optional<LockFile> opened = openLockFile(io_, file);
    if (!opened) {
        release();
        return Result::Held;
    }
    bool alone = false;
    try {
        alone = holdAlone(io_, *opened);
    } catch (const Failure&) {
        // A file system without record locks: as before, one user is assumed.
        closeQuietly(io_, opened->handle);
        release();
        return Result::Held;
    }
    if (!alone) {
        closeQuietly(io_, opened->handle);
        return Result::InUse;
    }
    release();
    held_ = opened->handle;
    file_ = file;
    return Result::Held;
}

void DirectoryLock::release() {
    if (held_) closeQuietly(io_, *held_);
    held_.reset();
    file_.clear();
}

}  // namespace kv
