#include "platform/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/failure.h"
#include "platform/files.h"

namespace kv {

DirectoryLock::~DirectoryLock() {
    release();
}

namespace {

// The errors of a directory where this program may not create the lock file, or of a lock file
// it may not open: there is nothing to lock with.
bool nothingToLockWith(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC ||
           error == EDQUOT || error == ENOENT;
}

// The descriptor of the lock file, or -1 when there is nothing to lock with; Failure for
// another error, such as a disk that fails.
int openLockFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // flock works on a descriptor opened for reading as well: a lock file that another user
    // created can still be locked.
    if (fd < 0 && nothingToLockWith(errno)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && !nothingToLockWith(errno)) throw Failure{failureFromErrno(errno)};
    return fd;
}

}  // namespace

DirectoryLock::Result DirectoryLock::take(const std::filesystem::path& file) {
    if (fd_ >= 0 && file == file_) return Result::Held;
    const int fd = openLockFile(file);
    if (fd < 0) {
        release();
        return Result::Held;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool inUse = errno == EWOULDBLOCK;
        ::close(fd);
        if (inUse) return Result::InUse;
        release();  // a file system without locks: as before, one user is assumed
        return Result::Held;
    }
    release();
    fd_ = fd;
    file_ = file;
    return Result::Held;
}

void DirectoryLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    file_.clear();
}

}  // namespace kv
