#include "support/other_copy.h"

#include <gtest/gtest.h>

#include "platform/directory_lock.h"

namespace kv::test {

OtherCopy::OtherCopy(const std::filesystem::path& dir)
    : file_(io_.open(dir / kLockFileName, OpenFlags{.write = true, .create = true})) {
    if (!io_.lock(*file_, kDirectoryLockByte, 1, LockKind::Exclusive, LockWait::Try)) {
        ADD_FAILURE() << "cannot lock " << dir;
    }
}

void OtherCopy::end() {
    if (file_) io_.close(*file_);
    file_.reset();
}

bool directoryLocked(const std::filesystem::path& dir) {
    PosixFileIo io;
    const FileHandle file = io.open(dir / kLockFileName, OpenFlags{.write = true, .create = true});
    const bool held = io.lockedByOther(file, kDirectoryLockByte, 1).has_value();
    io.close(file);
    return held;
}

}  // namespace kv::test
