/*
 * Checks the file layer that stands between a program and the real files, numbers the operations
 * that go through it and can make a chosen one fail, kill the program or cut the power. Faults are
 * set by operation number, so a test arms one either by counting its own calls or with count() + 1
 * for the next call. After a fault the tests look at the directory itself, or open the file again
 * through the real layer, because the wrapped one refuses to work once it has crashed. The power
 * loss cases run from a table of steps.
 */
#include "platform/headless/test_file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Opening with these flags creates a missing file but leaves the contents of an existing one
// alone: "OLD" is still there after an open and two failed writes.
constexpr OpenFlags kReadWrite{.write = true, .create = true};

// io is built on real, and members are initialised in the order they are declared, so real has to
// stay above it.
struct TestFileIoTest : ::testing::Test {
    test::DataDir dir;
    PosixFileIo real;
    TestFileIo io{real};

    fs::path path(std::string_view name) const { return dir.path() / name; }
    // Nothing stands for a missing file and "" for an empty one; the power loss cases expect both
    // outcomes and must tell them apart.
    std::optional<std::string> contents(std::string_view name) const {
        if (!dir.exists(name)) return std::nullopt;
        return dir.read(name);
    }
};

// The text of a write gives offset and length, not the bytes: "DATA" at 0 is written down as "0
// 4". The status query counts as well, which makes the total six.
TEST_F(TestFileIoTest, CountsAndWritesDownEveryOperationInItsOrder) {
    const FileHandle file = io.open(path("~X.new"), kReadWrite);
    io.writeAt(file, 0, "DATA");
    io.flush(file);
    io.close(file);
    io.rename(path("~X.new"), path("X"));
    EXPECT_TRUE(io.status(path("X"), Links::Follow));
    std::vector<std::string> texts;
    for (const FileOperation& operation : io.operations()) texts.push_back(operation.text());
    const std::string d = dir.path().string();
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "open " + d + "/~X.new",
                         "writeAt " + d + "/~X.new 0 4",
                         "flush " + d + "/~X.new",
                         "close " + d + "/~X.new",
                         "rename " + d + "/~X.new " + d + "/X",
                         "status " + d + "/X",
                     }));
    EXPECT_EQ(io.count(), 6u);
    EXPECT_FALSE(io.crashed());
}

TEST_F(TestFileIoTest, AFailedOperationDoesNothingAndReportsTheCodeOfItsErrno) {
    dir.write("F", "OLD");
    const FileHandle file = io.open(path("F"), kReadWrite);
    // The open was operation 1, so this makes operations 2 and 3 fail, the two attempts of the
    // loop. The write after the loop is number 4 and goes through; the final count of 4 shows that
    // failed operations are counted too.
    io.failAt(2, ENOSPC, 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            io.writeAt(file, 0, "NEW");
            ADD_FAILURE() << "the write went through";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code, failure::kDiskFull);
            EXPECT_EQ(failure.error, ENOSPC);
        }
    }
    EXPECT_EQ(dir.read("F"), "OLD");
    io.writeAt(file, 0, "NEW");
    EXPECT_EQ(dir.read("F"), "NEW");
    EXPECT_EQ(io.count(), 4u);

    // A close that fails lets the file go all the same: its lock is gone.
    ASSERT_TRUE(io.lock(file, 0, 1, LockKind::Exclusive, LockWait::Try));
    io.failAt(io.count() + 1, EIO);
    EXPECT_THROW(io.close(file), Failure);
    // The lock is tried from a second handle on the real layer, without waiting, so a lock left
    // behind gives a failed expectation and not a test that hangs.
    const FileHandle other = real.open(path("F"), kReadWrite);
    EXPECT_TRUE(real.lock(other, 0, 1, LockKind::Exclusive, LockWait::Try));
    real.close(other);
}

TEST_F(TestFileIoTest, AKillKeepsWhatWasWrittenFreesTheLocksAndStopsEveryLaterOperation) {
    const FileHandle file = io.open(path("F"), kReadWrite);
    io.writeAt(file, 0, "UNFLUSHED");
    ASSERT_TRUE(io.lock(file, 0, 0, LockKind::Exclusive, LockWait::Try));
    // Open, write and lock were operations 1 to 3, so the kill falls on the next write. "LATER"
    // does not reach the file, while "UNFLUSHED" stays: a kill ends the program, not the system
    // that holds its written data.
    io.killAt(io.count() + 1);
    EXPECT_THROW(io.writeAt(file, 0, "LATER"), SimulatedCrash);
    EXPECT_TRUE(io.crashed());
    EXPECT_EQ(dir.read("F"), "UNFLUSHED");

    const FileHandle other = real.open(path("F"), kReadWrite);
    EXPECT_TRUE(real.lock(other, 0, 0, LockKind::Exclusive, LockWait::Try)) << "the lock lives on";
    EXPECT_THROW(io.status(path("F"), Links::Follow), SimulatedCrash);
    // A close of the dead program's file touches nothing, even where the number is in use again.
    EXPECT_THROW(io.close(file), SimulatedCrash);
    // The second handle must still work after the refused close; 9 is the length of "UNFLUSHED".
    EXPECT_EQ(real.size(other), 9u);
    real.close(other);
}

TEST_F(TestFileIoTest, APowerLossLosesOrTearsWhatWasNotFlushed) {
    using Steps = std::function<void(TestFileIo&, const TestFileIoTest&)>;
    const auto write = [](const std::string& name, std::uint64_t offset, const std::string& bytes,
                          bool flush) {
        // Captured by copy because the steps are kept in the table and run long after the call
        // that made them has returned; references to its arguments would dangle by then.
        return [=](TestFileIo& power, const TestFileIoTest& t) {
            const FileHandle file = power.open(t.path(name), kReadWrite);
            power.writeAt(file, offset, bytes);
            if (flush) power.flush(file);
            power.close(file);
        };
    };
    const struct {
        const char* what;
        std::optional<std::string> before;  // F before the steps
        Steps steps;
        // The share of the unflushed bytes that still reaches the disk: with 0.5, the 8 bytes
        // "ABCDEFGH" leave "ABCD"; with 0, none of them stay.
        double kept;
        std::optional<std::string> after;  // F after the power loss; nothing: not there
    } cases[] = {
        {"a write not flushed is lost", "OLD", write("F", 0, "NEW", false), 0, "OLD"},
        {"a flushed write stays", "OLD", write("F", 0, "NEW", true), 0, "NEW"},
        {"a write torn half way", "", write("F", 0, "ABCDEFGH", false), 0.5, "ABCD"},
        {"a write in the middle of the file is undone", "0123456789", write("F", 3, "XY", false), 0,
         "0123456789"},
        {"a write past the end goes with its gap", "AB", write("F", 5, "Z", false), 0, "AB"},
        {"a file created and never flushed is there, empty", std::nullopt,
         write("F", 0, "NEW", false), 0, ""},
        {"only what followed the last flush is lost", "",
         [&](TestFileIo& power, const TestFileIoTest& t) {
             // The first write is flushed and becomes the state to fall back to. Without the loss
             // the second would give "AABB"; undone, it gives "AAAA" again.
             write("F", 0, "AAAA", true)(power, t);
             write("F", 2, "BB", false)(power, t);
         },
         0, "AAAA"},
        {"appends reach the disk in their order up to the cut", "",
         [](TestFileIo& power, const TestFileIoTest& t) {
             const FileHandle file =
                 power.open(t.path("F"), OpenFlags{.read = false, .write = true, .append = true});
             // Two appends of 4 bytes make 8 unflushed ones, of which 0.75 keeps 6: the first
             // append whole and two bytes of the second.
             power.append(file, "1111");
             power.append(file, "2222");
             power.close(file);
         },
         0.75, "111122"},
        {"a truncation not flushed is undone", "OLDDATA",
         [](TestFileIo& power, const TestFileIoTest& t) {
             const FileHandle file = power.open(t.path("F"), kReadWrite);
             power.truncate(file, 3);
             power.close(file);
         },
         0, "OLDDATA"},
        {"a rename before the flush leaves the new name without the data", "OLD",
         [&](TestFileIo& power, const TestFileIoTest& t) {
             // The rename itself survives the power loss, but the data does not, so the undoing
             // has to follow the file to its new name. F ends up empty, with neither "NEW" nor the
             // "OLD" it replaced.
             write("~F.new", 0, "NEW", false)(power, t);
             power.rename(t.path("~F.new"), t.path("F"));
         },
         0, ""},
        {"a rename after the flush keeps the data", "OLD",
         [&](TestFileIo& power, const TestFileIoTest& t) {
             write("~F.new", 0, "NEW", true)(power, t);
             power.rename(t.path("~F.new"), t.path("F"));
         },
         0, "NEW"},
        {"a file removed is not brought back", "OLD",
         [&](TestFileIo& power, const TestFileIoTest& t) {
             // The unflushed write leaves something to undo for F, and undoing it must not create
             // the file again after its removal.
             write("F", 0, "NEW", false)(power, t);
             power.remove(t.path("F"));
         },
         0, std::nullopt},
    };
    for (const auto& c : cases) {
        dir.remove("F");
        if (c.before) dir.write("F", *c.before);
        TestFileIo power(real);
        // No case makes anywhere near 1000 operations, so the loss cannot strike during the steps.
        power.powerLossAt(1000, c.kept);  // armed before the steps, to write down their undoing
        c.steps(power, *this);
        // Moves the loss to the very next operation, the status query below. An unflushed write
        // takes open, write and close, so there it falls on operation 4.
        power.powerLossAt(power.count() + 1, c.kept);
        EXPECT_THROW(power.status(path("F"), Links::Follow), SimulatedCrash) << c.what;
        EXPECT_EQ(contents("F"), c.after) << c.what;
        // Holds for the rename cases because the rename is not undone, and for the others because
        // they do not use that name.
        EXPECT_FALSE(dir.exists("~F.new")) << c.what;
    }
}

}  // namespace
}  // namespace kv
