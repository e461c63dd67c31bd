#include "platform/directory_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>

#include "platform/child_process.h"
#include "support/data_dir.h"

namespace kv {
namespace {

using Result = DirectoryLock::Result;

// Whether a fresh open of the file could lock it now.
bool free(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    const bool ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

TEST(DirectoryLock, OneHolderAtATimeAndTheHolderMayTakeItAgain) {
    test::DataDir dir;
    const auto file = dir.path() / kLockFileName;
    DirectoryLock first;
    DirectoryLock second;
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
    DirectoryLock lock;
    DirectoryLock other;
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
    DirectoryLock lock;
    ASSERT_EQ(lock.take(file), Result::Held);
    const pid_t child = startChild({"sleep", "30"}, ChildSetup{});
    ASSERT_GT(child, 0);
    lock.release();
    // Had the child inherited the open file, the lock would live on in it.
    EXPECT_TRUE(free(file));
    ::kill(child, SIGKILL);
    waitForChild(child);
}

}  // namespace
}  // namespace kv
