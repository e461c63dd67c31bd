#include "platform/directory_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/child_process.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/ordinary_user.h"

namespace kv {
namespace {

using Result = DirectoryLock::Result;

// Whether a fresh open of the file could lock the directory's byte now.
bool free(const std::filesystem::path& file) {
    PosixFileIo io;
    const FileHandle handle = io.open(file, OpenFlags{.write = true});
    const bool ok = io.lock(handle, kDirectoryLockByte, 1, LockKind::Exclusive, LockWait::Try);
    io.close(handle);
    return ok;
}

TEST(DirectoryLock, OneHolderAtATimeAndTheHolderMayTakeItAgain) {
    test::DataDir dir;
    const auto file = dir.path() / kLockFileName;
    PosixFileIo io;
    DirectoryLock first(io);
    DirectoryLock second(io);
    EXPECT_EQ(first.take(file), Result::Held);
    EXPECT_EQ(first.take(file), Result::Held);
    EXPECT_EQ(second.take(file), Result::InUse);
    first.release();
    EXPECT_EQ(second.take(file), Result::Held);
    EXPECT_EQ(first.take(file), Result::InUse);
}

TEST(DirectoryLock, TakingAnotherFileGivesUpTheFirstUnlessTheOtherIsInUse) {
    test::DataDir one;
    test::DataDir two;
    PosixFileIo io;
    DirectoryLock lock(io);
    DirectoryLock other(io);
    ASSERT_EQ(lock.take(one.path() / kLockFileName), Result::Held);
    ASSERT_EQ(other.take(two.path() / kLockFileName), Result::Held);
    EXPECT_EQ(lock.take(two.path() / kLockFileName), Result::InUse);
    EXPECT_FALSE(free(one.path() / kLockFileName)) << "the lock held before was given up";
    other.release();
    EXPECT_EQ(lock.take(two.path() / kLockFileName), Result::Held);
    EXPECT_TRUE(free(one.path() / kLockFileName));
}

TEST(DirectoryLock, AProgramStartedWhileItIsHeldDoesNotKeepIt) {
    test::DataDir dir;
    const auto file = dir.path() / kLockFileName;
    PosixFileIo io;
    DirectoryLock lock(io);
    ASSERT_EQ(lock.take(file), Result::Held);
    const pid_t child = startChild({"sleep", "30"}, ChildSetup{});
    ASSERT_GT(child, 0);
    lock.release();
    // Had the child inherited the open file, the lock would live on in it.
    EXPECT_TRUE(free(file));
    ::kill(child, SIGKILL);
    waitForChild(child);
}

// As an ordinary user, for whom the lock file that root made may only be read: exits 0 when the
// directory is held by whoever took it first, with expected the outcome of the first take.
[[noreturn]] void takeTurnsReading(const std::filesystem::path& file, Result expected) {
    test::becomeAnOrdinaryUser();
    PosixFileIo io;
    DirectoryLock reader(io);
    DirectoryLock other(io);
    bool ok = reader.take(file) == expected;
    if (expected == Result::Held) {
        ok = ok && other.take(file) == Result::InUse;
        reader.release();
        ok = ok && other.take(file) == Result::Held && reader.take(file) == Result::InUse;
    }
    std::_Exit(ok ? 0 : 1);
}

// A lock file that may only be read (another user made it) still keeps one user at a time:
// between two who may only read it, and against one who may write it.
TEST(DirectoryLock, ALockFileThatMayOnlyBeReadStillKeepsOneUserAtATime) {
    test::DataDir dir;
    const auto file = dir.path() / kLockFileName;
    PosixFileIo io;
    DirectoryLock writer(io);
    ASSERT_EQ(writer.take(file), Result::Held);
    test::openToEveryone(dir);
    EXPECT_EXIT(takeTurnsReading(file, Result::InUse), ::testing::ExitedWithCode(0), "");
    writer.release();
    EXPECT_EXIT(takeTurnsReading(file, Result::Held), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kv
