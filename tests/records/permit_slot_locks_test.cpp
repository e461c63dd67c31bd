#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"
#include "support/data_dir.h"
#include "support/other_process.h"

namespace kv {
namespace {

using test::OtherProcess;

// Another terminal that locks the bytes of slots first..last of BUILDING.DBF when the test
// says 'x' (exclusive) or 's' (shared), telling 'T' or 'F'; at 'r' it tells 'R' and lets go.
OtherProcess otherTerminal(const std::filesystem::path& file, std::int32_t first,
                           std::int32_t last) {
    return OtherProcess([=](OtherProcess& self) {
        PosixFileIo io;
        const FileHandle handle = io.open(file, {.read = true, .write = true, .create = true});
        const std::uint64_t offset = slotOffset(first);
        const std::uint64_t length = slotOffset(last + 1) - offset;
        for (char c = self.listen(); c != 'q' && c != '\0'; c = self.listen()) {
            if (c == 'x' || c == 's') {
                const LockKind kind = c == 'x' ? LockKind::Exclusive : LockKind::Shared;
                self.tell(io.lock(handle, offset, length, kind, LockWait::Try) ? 'T' : 'F');
            }
            if (c == 'r') {
                self.tell('R');
                io.unlock(handle, offset, length);
            }
        }
    });
}

struct PermitDir {
    test::DataDir dir;
    PosixFileIo io;
    FileSystem files{io, dir.path(), DriveMap{}};
    PermitFile permits{files, "BUILDING.DBF"};
    std::filesystem::path path = dir.path() / "BUILDING.DBF";

    PermitDir() {
        PermitRecord record = PermitRecord::blank();
        for (std::int32_t slot = 1; slot <= 10; ++slot) {
            record.permitNumber.set(std::to_string(1000 + slot));
            permits.write(slot, record);
        }
    }
};

// The disk fails the release of a slot's read lock: the lock goes all the same, so that a write
// of the slot, here or on another terminal, does not wait for it forever.
TEST(PermitSlotLocks, ASlotReadWhoseLockCannotBeLetGoIsLeftUnlocked) {
    PermitDir dir;
    TestFileIo failing(dir.io);
    FileSystem files(failing, dir.dir.path(), DriveMap{});
    PermitFile permits(files, "BUILDING.DBF");
    EXPECT_EQ(permits.read(4).permitNumber.str(), "1004 ");
    const std::vector<FileOperation> done = failing.operations();
    failing.failAt(failing.count() + 3, EIO);  // lock, read, unlock
    EXPECT_EQ(permits.read(5).permitNumber.str(), "1005 ");
    const std::vector<FileOperation> after = failing.operations();
    ASSERT_EQ(after.at(done.size() + 2).kind, FileOperation::Kind::Unlock);

    OtherProcess other = otherTerminal(dir.path, 5, 5);
    other.say('x');
    EXPECT_EQ(other.heard(), 'T') << "the slot is still locked";
    other.say('r');
    EXPECT_EQ(other.heard(), 'R');
    // The file is opened again for the next slot.
    EXPECT_EQ(permits.read(6).permitNumber.str(), "1006 ");
}

TEST(PermitSlotLocks, ASlotIsReadOnlyWhenNoTerminalIsWritingIt) {
    PermitDir dir;
    OtherProcess other = otherTerminal(dir.path, 5, 5);
    other.say('x');
    ASSERT_EQ(other.heard(), 'T');
    // Another slot is read at once.
    EXPECT_EQ(dir.permits.read(4).permitNumber.str(), "1004 ");
    bool releasedFirst = false;
    std::thread reader([&] {
        dir.permits.read(5);
        releasedFirst = other.hasTold();
    });
    other.say('r');
    reader.join();
    EXPECT_TRUE(releasedFirst);
}

TEST(PermitSlotLocks, AWriteWaitsForAReaderOfItsSlot) {
    PermitDir dir;
    OtherProcess other = otherTerminal(dir.path, 3, 7);
    other.say('s');
    ASSERT_EQ(other.heard(), 'T');
    bool releasedFirst = false;
    std::thread writer([&] {
        dir.permits.write(6, PermitRecord::blank());
        releasedFirst = other.hasTold();
    });
    other.say('r');
    writer.join();
    EXPECT_TRUE(releasedFirst);
}

TEST(PermitSlotLocks, AScanHoldsNoLockWhileItVisitsASlot) {
    PermitDir dir;
    OtherProcess other = otherTerminal(dir.path, 1, 10);
    std::string answers;
    dir.permits.scanDown(10, 1, [&](std::int32_t slot, const PermitRecord&) {
        if (slot == 8) {
            other.say('x');
            answers.push_back(other.heard());
            other.say('r');
            answers.push_back(other.heard());
        }
        return true;
    });
    EXPECT_EQ(answers, "TR");
}

TEST(PermitSlotLocks, AnUpdateHoldsItsSlotFromTheReadToTheWrite) {
    PermitDir dir;
    OtherProcess other = otherTerminal(dir.path, 2, 2);
    std::string answers;
    const bool wrote = dir.permits.update(2, [&](const PermitRecord& current) {
        other.say('s');
        answers.push_back(other.heard());
        PermitRecord changed = current;
        changed.permitStatus.set("3");
        return std::optional<PermitRecord>(changed);
    });
    EXPECT_TRUE(wrote);
    EXPECT_EQ(answers, "F");
    other.say('s');
    EXPECT_EQ(other.heard(), 'T');
    other.say('r');
    EXPECT_EQ(other.heard(), 'R');
    EXPECT_EQ(dir.permits.read(2).permitStatus.str(), "3");
    EXPECT_FALSE(dir.permits.update(2, [](const PermitRecord&) { return std::nullopt; }));
}

// The flush that makes an update durable comes after its slot is let go, so that a scan of the
// block never waits for the disk.
TEST(PermitSlotLocks, AnUpdateLetsItsSlotGoBeforeItsFlush) {
    PermitDir dir;
    TestFileIo recorded(dir.io);
    FileSystem files(recorded, dir.dir.path(), DriveMap{});
    PermitFile permits(files, "BUILDING.DBF");
    permits.read(2);
    const std::size_t before = recorded.operations().size();
    ASSERT_TRUE(permits.update(2, [](const PermitRecord& current) {
        PermitRecord changed = current;
        changed.permitStatus.set("3");
        return std::optional<PermitRecord>(changed);
    }));
    std::vector<FileOperation::Kind> kinds;
    const std::vector<FileOperation> operations = recorded.operations();
    for (std::size_t i = before; i < operations.size(); ++i) kinds.push_back(operations[i].kind);
    using K = FileOperation::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Lock, K::ReadAt, K::WriteAt, K::Unlock, K::Flush}));
}

}  // namespace
}  // namespace kv
