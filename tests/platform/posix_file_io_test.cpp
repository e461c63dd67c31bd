/*
 * Runs PosixFileIo against real files in a data directory made for the test: byte locks, the codes
 * of failures, and reading, writing and listing. Locks are tried between two opens in this process
 * and against a forked child that takes a lock, answers through a pipe and then sleeps until it is
 * killed. The parent waits for that answer, so a test knows whether the child holds the lock
 * before it goes on.
 */
#include "platform/posix_file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/failure.h"
#include "support/data_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr OpenFlags kReadWrite{.write = true, .create = true};

struct PosixFileIoTest : ::testing::Test {
    test::DataDir dir;
    PosixFileIo io;
    // Built from dir, so it has to stay declared after it.
    fs::path file = dir.path() / "SHARED.LCK";

    // Gives a new open of the same file at each call; the lock tests depend on this, as locks
    // belong to the open and not to the process.
    FileHandle openFile() { return io.open(file, kReadWrite); }
};

// Another process holding a lock on the file until it is killed.
class OtherProcess {
  public:
    OtherProcess(const fs::path& file, std::uint64_t offset, LockKind kind) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            // The child opens the file itself, after the fork, so its lock hangs on an open of its
            // own and not on one shared with the parent.
            PosixFileIo io;
            try {
                const FileHandle handle = io.open(file, kReadWrite);
                const bool held = io.lock(handle, offset, 1, kind, LockWait::Try);
                const char answer = held ? 'y' : 'n';
                // _exit leaves without running destructors, so the child's copy of the fixture
                // cannot clear away the directory the parent still uses.
                if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
            } catch (...) {
                ::_exit(1);
            }
            // A refused child waits here too. The handle stays open, so a lock that was granted
            // lasts until the process dies.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        // The parent has closed its own write end, so a child that dies without answering gives
        // end of file here and not an endless wait. After a failed fork the same happens, and
        // held_ stays false.
        held_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    // A temporary OtherProcess is gone, with its lock, by the end of the statement that made it.
    ~OtherProcess() { kill(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    bool held() const { return held_; }
    // Kills it as kill -9 does, and returns once it is gone.
    void kill() {
        // Covers a second call and a failed fork. It must come first: kill with pid -1 would
        // signal every process this user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once waited for, the number may be given to another process, so it is forgotten here.
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    bool held_ = false;
};

TEST_F(PosixFileIoTest, TwoOpensOfOneFileExcludeEachOtherEvenInOneProcess) {
    const FileHandle first = openFile();
    const FileHandle second = openFile();
    EXPECT_TRUE(io.lock(first, 10, 1, LockKind::Exclusive, LockWait::Try));
    EXPECT_FALSE(io.lock(second, 10, 1, LockKind::Exclusive, LockWait::Try));
    EXPECT_FALSE(io.lock(second, 10, 1, LockKind::Shared, LockWait::Try));
    // The range 0, 0 finds the lock on byte 10, so a length of 0 means all that follows the
    // offset, not an empty range.
    EXPECT_EQ(io.lockedByOther(second, 0, 0), LockKind::Exclusive);
    // Its own locks are no other's, and bytes beside the held one are free.
    EXPECT_EQ(io.lockedByOther(first, 10, 1), std::nullopt);
    EXPECT_TRUE(io.lock(second, 11, 1, LockKind::Exclusive, LockWait::Try));
    // One open locking its byte again conflicts with nothing; one unlock frees it all the same.
    EXPECT_TRUE(io.lock(first, 10, 1, LockKind::Exclusive, LockWait::Try));
    io.unlock(first, 10, 1);
    EXPECT_TRUE(io.lock(second, 10, 1, LockKind::Exclusive, LockWait::Try));
    // Closing the file lets its locks go.
    io.close(second);
    // Bytes 10 and 11 were both held by second, so this succeeds only if closing it released the
    // two of them.
    EXPECT_TRUE(io.lock(first, 10, 2, LockKind::Exclusive, LockWait::Try));
    io.close(first);
}

TEST_F(PosixFileIoTest, SharedLocksCoexistAndKeepAnExclusiveOneOut) {
    const FileHandle one = openFile();
    const FileHandle two = openFile();
    const FileHandle writer = openFile();
    EXPECT_TRUE(io.lock(one, 0, 512, LockKind::Shared, LockWait::Try));
    // The ranges are bytes 0 to 511 and 256 to 767. Byte 500 lies in both, so it stays locked when
    // one of the holders lets go, while 0 to 255 become free.
    EXPECT_TRUE(io.lock(two, 256, 512, LockKind::Shared, LockWait::Try));
    EXPECT_FALSE(io.lock(writer, 500, 1, LockKind::Exclusive, LockWait::Try));
    EXPECT_EQ(io.lockedByOther(writer, 0, 1024), LockKind::Shared);
    io.unlock(one, 0, 512);
    EXPECT_FALSE(io.lock(writer, 500, 1, LockKind::Exclusive, LockWait::Try)) << "two holds it";
    EXPECT_TRUE(io.lock(writer, 0, 256, LockKind::Exclusive, LockWait::Try));
    for (const FileHandle handle : {one, two, writer}) io.close(handle);
}

TEST_F(PosixFileIoTest, AnotherProcessIsKeptOutAndKeepsOthersOutUntilItIsKilled) {
    const struct {
        LockKind theirs;
        LockKind mine;
        bool coexist;
    } cases[] = {
        {LockKind::Exclusive, LockKind::Exclusive, false},
        {LockKind::Exclusive, LockKind::Shared, false},
        {LockKind::Shared, LockKind::Exclusive, false},
        {LockKind::Shared, LockKind::Shared, true},
    };
    for (const auto& c : cases) {
        const FileHandle mine = openFile();
        OtherProcess other(file, 7, c.theirs);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(io.lock(mine, 7, 1, c.mine, LockWait::Try), c.coexist);
        // The other's lock is reported even where the two coexist, so this query is not the same
        // as asking whether a lock would be granted.
        EXPECT_EQ(io.lockedByOther(mine, 7, 1), c.theirs);
        // A killed holder frees its locks with its process: nothing is left to clean up.
        other.kill();
        EXPECT_EQ(io.lockedByOther(mine, 7, 1), std::nullopt);
        EXPECT_TRUE(io.lock(mine, 7, 1, c.mine, LockWait::Try));
        io.close(mine);
    }
    // And a lock held here keeps the other process out.
    const FileHandle mine = openFile();
    ASSERT_TRUE(io.lock(mine, 7, 1, LockKind::Shared, LockWait::Try));
    EXPECT_FALSE(OtherProcess(file, 7, LockKind::Exclusive).held());
    EXPECT_TRUE(OtherProcess(file, 8, LockKind::Exclusive).held());
    io.close(mine);
}

TEST_F(PosixFileIoTest, AWaitingLockIsGrantedOnlyWhenTheHolderIsGone) {
    OtherProcess other(file, 0, LockKind::Exclusive);
    ASSERT_TRUE(other.held());
    const FileHandle mine = openFile();
    std::mutex mutex;
    std::vector<std::string> events;
    const auto note = [&](const char* event) {
        const std::lock_guard guard(mutex);
        events.emplace_back(event);
    };
    std::thread waiter([&] {
        if (io.lock(mine, 0, 1, LockKind::Exclusive, LockWait::Wait)) note("granted");
    });
    // Noted before the kill, because the waiter may be granted the lock at any moment after it. A
    // lock granted too early could put its event first. The order holds even if the waiter starts
    // late.
    note("killing");
    other.kill();
    // After the join no other thread touches events, so it is read without the mutex.
    waiter.join();
    EXPECT_EQ(events, (std::vector<std::string>{"killing", "granted"}));
    io.close(mine);
}

TEST_F(PosixFileIoTest, FailuresCarryTheSystemsCodeAndErrno) {
    const auto failureOf = [](const auto& operation) {
        try {
            operation();
        } catch (const Failure& failure) {
            return std::pair{failure.code, failure.error};
        }
        // Reached when nothing was thrown; the zeros match none of the expected pairs, so a
        // missing failure fails the test.
        return std::pair{0, 0};
    };
    const fs::path missing = dir.path() / "MISSING";
    EXPECT_EQ(failureOf([&] { io.open(missing, OpenFlags{}); }),
              std::pair(failure::kFileNotFound, ENOENT));
    EXPECT_EQ(failureOf([&] { io.list(missing); }), std::pair(failure::kFileNotFound, ENOENT));
    // The path goes through a plain file, which gives ENOTDIR and a different code from a name
    // that is merely absent.
    EXPECT_EQ(failureOf([&] { io.open(dir.path() / "KIVARO61.cfg" / "X", kReadWrite); }),
              std::pair(failure::kPathNotFound, ENOTDIR));
    EXPECT_EQ(failureOf([&] {
                  io.open(dir.path() / "KIVARO61.cfg",
                          OpenFlags{.write = true, .create = true, .exclusive = true});
              }),
              std::pair(failure::kPathFileAccess, EEXIST));
    // Asking for the status of something absent is no failure: both ENOENT and ENOTDIR come back
    // as no value.
    EXPECT_EQ(io.status(missing, Links::Follow), std::nullopt);
    EXPECT_EQ(io.status(dir.path() / "KIVARO61.cfg" / "X", Links::Follow), std::nullopt);
}

TEST_F(PosixFileIoTest, ReadsWritesAppendsAndListsWhatIsThere) {
    const FileHandle handle = openFile();
    // Writing at offset 4 of an empty file leaves bytes 0 to 3 as zeros. The file is then 8 bytes
    // long, so the read of 10 comes back short.
    io.writeAt(handle, 4, "DATA");
    std::string read(10, '?');
    EXPECT_EQ(io.readAt(handle, 0, read), 8u);
    EXPECT_EQ(read.substr(0, 8), std::string("\0\0\0\0DATA", 8));
    io.truncate(handle, 6);
    io.flush(handle);
    EXPECT_EQ(io.size(handle), 6u);
    io.close(handle);

    const FileHandle appending =
        io.open(file, OpenFlags{.read = false, .write = true, .append = true});
    // Goes after the 6 bytes that truncate left, four zeros and DA, which makes the 10 bytes
    // expected below and again after the move.
    io.append(appending, "MORE");
    io.close(appending);
    EXPECT_EQ(dir.read("SHARED.LCK"), std::string("\0\0\0\0DAMORE", 10));

    io.makeDirectory(dir.path() / "sub");
    io.rename(file, dir.path() / "sub" / "moved");
    io.flushDirectory(dir.path() / "sub");
    std::vector<std::string> names = io.list(dir.path());
    // A directory lists its names in no set order, so they are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"KIVARO61.cfg", "sub"}));
    const auto moved = io.status(dir.path() / "sub" / "moved", Links::Follow);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->kind, FileKind::File);
    EXPECT_EQ(moved->size, 10u);
    EXPECT_EQ(io.status(dir.path() / "sub", Links::Own)->kind, FileKind::Directory);
    EXPECT_TRUE(io.writableDirectory(dir.path()));
    // The file goes first, since a directory must be empty to be removed.
    io.remove(dir.path() / "sub" / "moved");
    io.removeDirectory(dir.path() / "sub");
    EXPECT_EQ(io.status(dir.path() / "sub", Links::Follow), std::nullopt);
}

TEST_F(PosixFileIoTest, ATemporaryFileHasNoNameAndKeepsWhatIsWritten) {
    const FileHandle temporary = io.openTemporary(dir.path());
    io.writeAt(temporary, 0, "HELD");
    std::string read(4, '?');
    EXPECT_EQ(io.readAt(temporary, 0, read), 4u);
    EXPECT_EQ(read, "HELD");
    // Listed while the file is still open: it has no name even then, so there is nothing to remove
    // if the program dies.
    EXPECT_EQ(io.list(dir.path()), std::vector<std::string>{"KIVARO61.cfg"});
    io.close(temporary);
    EXPECT_EQ(io.list(dir.path()), std::vector<std::string>{"KIVARO61.cfg"});
}

}  // namespace
}  // namespace kv
