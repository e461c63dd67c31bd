#include "platform/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

DirectoryLock::~DirectoryLock() {
    release();
}

DirectoryLock::Result DirectoryLock::take(const std::filesystem::path& file) {
    if (fd_ >= 0 && file == file_) return Result::Held;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // flock works on a descriptor opened for reading as well: a lock file that another user
    // created can still be locked.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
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
