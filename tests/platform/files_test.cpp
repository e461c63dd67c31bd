/*
 * Exercises FileSystem on real directories: DOS names are matched whatever their case, files are
 * read, changed, locked and deleted, and errors come out as Failure codes. The base fixture joins
 * a data directory, the POSIX file layer and a FileSystem started in that directory. Tests plant
 * and inspect files through the directory helper or std::filesystem, so the results are seen from
 * outside the FileSystem. A derived fixture maps drives to see how far a path can climb. In the
 * lookup tests the order of calls matters, because an earlier lookup decides what is already known
 * when the directory changes.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/open_descriptors.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Gives the code of the Failure the operation throws, or 0 when it returns normally. Any other
// exception passes through and fails the test.
int failureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Failure& failure) {
        return failure.code;
    }
    return 0;
}

struct FilesTest : ::testing::Test {
    test::DataDir dir;
    PosixFileIo io;
    // Built from io and dir, so it must stay declared after them; members are built in the order
    // of their declaration.
    FileSystem files{io, dir.path(), DriveMap{}};
};

TEST_F(FilesTest, FindsExistingNamesWhateverTheirCaseAndCreatesNewOnesAsNamed) {
    dir.write("hinum.sav", "12\r\n");
    EXPECT_EQ(files.readAll("HINUM.SAV"), "12\r\n");
    files.append("INSPCALL.FIL", "x");
    EXPECT_TRUE(dir.exists("INSPCALL.FIL"));
    // The small-letter name must find the file made just before, so that y joins x and no second
    // file appears.
    files.append("inspcall.fil", "y");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "xy");
    EXPECT_FALSE(dir.exists("inspcall.fil"));
}

TEST_F(FilesTest, MapsDosNamesWithDriveAndBackslashes) {
    fs::create_directory(dir.path() / "Inspect.fil");
    dir.write("Inspect.fil/00124", "history");
    std::string dos = dir.path().string();
    // Turns the host path into a DOS one: /tmp/t becomes \tmp\t. With an empty DriveMap, C: then
    // stands for the host's root.
    for (char& c : dos) c = c == '/' ? '\\' : c;
    EXPECT_EQ(files.readAll("C:" + dos + "\\INSPECT.FIL\\00124"), "history");
    EXPECT_EQ(files.readAll("inspect.fil\\00124"), "history");

    DriveMap drives;
    drives.map('d', dir.path());
    // Started at the host's root, so that only the mapping of D can lead to the file. The letter
    // is mapped small and used as a capital.
    FileSystem onD(io, fs::path("/"), drives);
    EXPECT_EQ(onD.readAll("D:\\INSPECT.FIL\\00124"), "history");
}

TEST_F(FilesTest, ReportsTheSystemsFailureCodes) {
    // A missing last name is "file not found", a missing directory before it "path not found".
    // Append gets the second code too, as it makes files but no directories.
    EXPECT_EQ(failureOf([&] { files.readAll("NOSUCH.TXT"); }), failure::kFileNotFound);
    EXPECT_EQ(failureOf([&] { files.readAll("nodir\\x.txt"); }), failure::kPathNotFound);
    EXPECT_EQ(failureOf([&] { files.append("nodir\\x.txt", "a"); }), failure::kPathNotFound);
    EXPECT_EQ(failureOf([&] { files.changeDirectory("nodir"); }), failure::kPathNotFound);
    EXPECT_EQ(failureOf([&] { files.remove("NOSUCH.TXT"); }), failure::kFileNotFound);
    EXPECT_EQ(failureOf([&] { files.removeMatching("*.tmp"); }), failure::kFileNotFound);
}

TEST_F(FilesTest, ReadsLinesEndedByCrLfOrLf) {
    // The last line counts without a line end, and an empty file has no lines rather than one
    // empty line.
    dir.write("t.txt", "one\r\ntwo\nthree");
    EXPECT_EQ(files.readLines("t.txt"), (std::vector<std::string>{"one", "two", "three"}));
    dir.write("e.txt", "");
    EXPECT_TRUE(files.readLines("e.txt").empty());
}

TEST_F(FilesTest, DeletesTemporaryFilesByWildcardOnly) {
    dir.write("~search.tmp", "x");
    dir.write("OLD.TMP", "x");
    // The pattern must match the whole name: .tmp in the middle is not enough.
    dir.write("keep.tmp.sav", "x");
    dir.write("HINUM.SAV", "x");
    files.removeMatching("*.tmp");
    EXPECT_FALSE(dir.exists("~search.tmp"));
    EXPECT_FALSE(dir.exists("OLD.TMP"));
    EXPECT_TRUE(dir.exists("keep.tmp.sav"));
    EXPECT_TRUE(dir.exists("HINUM.SAV"));
}

TEST_F(FilesTest, ReplacesAWholeFileThroughATemporaryName) {
    dir.write("HINUM.SAV", "123\r\n");
    files.replace("hinum.sav", "200\r\n");
    EXPECT_EQ(dir.read("HINUM.SAV"), "200\r\n");
    EXPECT_FALSE(dir.exists("hinum.sav"));
    // The temporary name ends in .new, so a leftover one would be caught here.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos);
    }
}

TEST_F(FilesTest, ReadsPastTheEndAsZeroBytesAndWritesInPlace) {
    // The file becomes 13 bytes long: a gap of 10 zero bytes, then abc. Reading 16 bytes from 0
    // therefore adds 3 more zeros past the end.
    files.writeAt("R.DBF", 10, "abc");
    EXPECT_EQ(files.readAt("R.DBF", 0, 16), std::string(10, '\0') + "abc" + std::string(3, '\0'));
    files.writeAt("R.DBF", 11, "X");
    EXPECT_EQ(files.readAt("R.DBF", 10, 3), "aXc");
}

// Drive C is the data directory of the fixture; the test directory around it is off the drive.
struct DrivePathsTest : FilesTest {
    // The directories come first because changing into a missing one throws. The base fixture is
    // complete by now, so dir and io can be used.
    DrivePathsTest() {
        fs::create_directories(dir.path() / "Data" / "SUB");
        fs::create_directory(dir.path() / "etc");
        fs::create_directory(dir.outside("D"));
        DriveMap drives;
        drives.map('C', dir.path());
        drives.map('D', dir.outside("D"));
        onC.emplace(io, dir.path(), drives);
        onC->changeDirectory("C:\\DATA");
    }
    // Empty until the constructor has filled the drive map it is built from.
    std::optional<FileSystem> onC;
};

TEST_F(DrivePathsTest, GoingUpStopsAtTheRootOfTheDrive) {
    const fs::path c = dir.path();
    const fs::path d = dir.outside("D");
    // The DOS names are taken from C:\DATA.
    struct Case {
        const char* dosName;
        fs::path expected;
    };
    // Each ".." drops one directory, and at the root it drops nothing: from C:\DATA, ..\..\..\X
    // reaches the root at the first step and stays there, giving X. Directories that exist take
    // their spelling on disk, so DATA comes out as Data; a last name that does not exist stays as
    // typed.
    const Case cases[] = {
        {"C:\\..\\..\\..\\..\\etc\\passwd", c / "etc" / "passwd"},
        {"\\..\\X", c / "X"},
        {"..\\X", c / "X"},
        {"..\\..\\..\\X", c / "X"},
        {"C:..\\..\\X", c / "X"},
        {"SUB\\..\\..\\..\\X", c / "X"},
        {"C:\\DATA\\..\\HINUM.SAV", c / "HINUM.SAV"},
        {"C:\\DATA\\.\\SUB\\..\\X", c / "Data" / "X"},
        {"sub\\..\\SUB\\x", c / "Data" / "SUB" / "x"},
        {"C:\\DATA\\SUB\\..\\..\\..", c},
        {".", c / "Data"},
        {"D:\\..\\X", d / "X"},
        {"D:..\\..\\X", d / "X"},
        {"C:/../../X", c / "X"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(onC->hostPath(each.dosName), each.expected) << each.dosName;
    }
}

TEST_F(DrivePathsTest, AFileBesideTheDriveIsOutOfReach) {
    std::ofstream(dir.outside("secret.txt")) << "not on drive C";
    // Held at the root, both names come to mean secret.txt inside drive C, where there is no such
    // file.
    EXPECT_EQ(failureOf([&] { onC->readAll("C:\\..\\secret.txt"); }), failure::kFileNotFound);
    EXPECT_EQ(failureOf([&] { onC->readAll("..\\..\\secret.txt"); }), failure::kFileNotFound);
    onC->changeDirectory("..\\..\\..");
    EXPECT_EQ(onC->currentDirectory(), dir.path());

    // Started in a directory off the drive, ".." stops there.
    DriveMap drives;
    drives.map('C', dir.path() / "Data");
    FileSystem offDrive(io, dir.path(), drives);
    EXPECT_EQ(offDrive.hostPath("..\\secret.txt"), dir.path() / "secret.txt");
    EXPECT_EQ(offDrive.hostPath("C:\\..\\x"), dir.path() / "Data" / "x");
}

TEST_F(FilesTest, AnOpenFileReadsAndWritesAtOffsetsUntilAllFilesAreClosed) {
    dir.write("building.dbf", "0123456789");
    OpenFile file = files.open("BUILDING.DBF", OpenMode::ReadWrite);
    OpenFile list = files.open("INSPCALL.FIL", OpenMode::Append);
    EXPECT_TRUE(dir.exists("INSPCALL.FIL"));
    file.writeAt(12, "ab");
    list.append("\"x\"\r\n");
    list.append("\"y\"\r\n");
    std::string bytes(16, '?');
    // The write of 2 bytes at 12 made the 10-byte file 14 long, so from offset 8 there are 6 bytes
    // to read. The count says 6, and the other 10 bytes of the buffer are zeroed over the question
    // marks.
    EXPECT_EQ(file.readAt(8, bytes), 6u);
    EXPECT_EQ(bytes, std::string("89\0\0ab", 6) + std::string(10, '\0'));
    EXPECT_EQ(file.size(), 14u);
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "\"x\"\r\n\"y\"\r\n");
    EXPECT_EQ(test::openDescriptorsOn(dir.path() / "building.dbf"), 1);

    files.closeAll();
    EXPECT_EQ(test::openDescriptorsOn(dir.path() / "building.dbf"), 0);
    EXPECT_EQ(test::openDescriptorsOn(dir.path() / "INSPCALL.FIL"), 0);
    // closeAll also closes files whose OpenFile objects are still held, as here; using them
    // afterwards throws instead of reaching a descriptor that may have been given out again.
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(failureOf([&] { file.readAt(0, bytes); }), failure::kBadFileNumber);
    EXPECT_EQ(failureOf([&] { list.append("z"); }), failure::kBadFileNumber);
    EXPECT_EQ(dir.read("building.dbf"), std::string("0123456789\0\0ab", 14));

    EXPECT_EQ(failureOf([&] { files.open("NOSUCH.DBF", OpenMode::Read); }), failure::kFileNotFound);
    { const OpenFile gone = files.open("BUILDING.DBF", OpenMode::Read); }
    // The OpenFile in the block above was never closed by a call, so its destructor must have done
    // it.
    EXPECT_EQ(test::openDescriptorsOn(dir.path() / "building.dbf"), 0);
}

TEST_F(FilesTest, TwoOpensOfAFileLockEachOtherOutUntilTheFilesAreClosed) {
    OpenFile first = files.open("KIVARO61.LCK", OpenMode::ReadWrite);
    // Both opens are in one process, so the locks must belong to the open file: locks owned by the
    // process would not keep the second one out.
    OpenFile second = files.open("kivaro61.lck", OpenMode::ReadWrite);
    EXPECT_TRUE(first.lock(5, 1, LockKind::Exclusive, LockWait::Try));
    EXPECT_FALSE(second.lock(5, 1, LockKind::Shared, LockWait::Try));
    // Bytes 0 to 9 take in byte 5, which the first open holds.
    EXPECT_EQ(second.lockedByOther(0, 10), LockKind::Exclusive);
    first.unlock(5, 1);
    EXPECT_TRUE(second.lock(5, 1, LockKind::Shared, LockWait::Try));
    EXPECT_FALSE(first.lock(5, 1, LockKind::Exclusive, LockWait::Try));
    files.closeAll();
    const OpenFile after = files.open("KIVARO61.LCK", OpenMode::Read);
    EXPECT_EQ(after.lockedByOther(0, 0), std::nullopt);
    EXPECT_EQ(failureOf([&] { first.lock(5, 1, LockKind::Shared, LockWait::Try); }),
              failure::kBadFileNumber);
}

// What a replace does on the disk, in its order, as the seam beneath sees it.
TEST_F(FilesTest, AReplaceWritesFlushesAndOnlyThenRenamesThroughItsFileIo) {
    dir.write("HINUM.SAV", "1000\r\n");
    // Passes the calls on to the real io and keeps a record of them.
    TestFileIo recorded(io);
    FileSystem onSeam(recorded, dir.path(), DriveMap{});
    onSeam.replace("HINUM.SAV", "1001\r\n");
    EXPECT_EQ(dir.read("HINUM.SAV"), "1001\r\n");
    std::vector<std::string> steps;
    for (const FileOperation& operation : recorded.operations()) {
        if (operation.kind != FileOperation::Kind::Status) steps.push_back(operation.text());
    }
    const std::string temporary = (dir.path() / "~HINUM.SAV.new").string();
    // The flush before the rename keeps the real name from pointing at contents not yet on the
    // disk after a crash, and the directory flush makes the rename itself last. Truncating clears
    // what an earlier temporary may have left. The write is 6 bytes: four digits, CR and LF.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "open " + temporary,
                         "truncate " + temporary,
                         "writeAt " + temporary + " 0 6",
                         "flush " + temporary,
                         "close " + temporary,
                         "rename " + temporary + " " + (dir.path() / "HINUM.SAV").string(),
                         "flushDirectory " + dir.path().string(),
                     }));
}

TEST_F(FilesTest, ADirectoryMovedAfterItWasFoundIsLookedUpAgain) {
    fs::create_directory(dir.path() / "Inspect.fil");
    dir.write("Inspect.fil/01001", "first");
    EXPECT_EQ(files.readAll("INSPECT.FIL\\01001"), "first");
    EXPECT_TRUE(files.exists("INSPECT.FIL\\01001"));

    // The directory found before lives on as "old" with its file, while another spelling takes its
    // place. The answer must come from the new one.
    fs::rename(dir.path() / "Inspect.fil", dir.path() / "old");
    fs::create_directory(dir.path() / "INSPECT.FIL");
    dir.write("INSPECT.FIL/01001", "second");
    EXPECT_EQ(files.readAll("INSPECT.FIL\\01001"), "second");
    fs::rename(dir.path() / "INSPECT.FIL", dir.path() / "older");
    // The first directory returns under a third spelling, so a remembered INSPECT.FIL would lead
    // nowhere.
    fs::rename(dir.path() / "old", dir.path() / "inspect.fil");
    EXPECT_TRUE(files.exists("INSPECT.FIL\\01001"));
    files.append("INSPECT.FIL\\01002", "new");
    EXPECT_EQ(dir.read("inspect.fil/01002"), "new");

    fs::remove_all(dir.path() / "inspect.fil");
    EXPECT_FALSE(files.exists("INSPECT.FIL\\01001"));
    EXPECT_EQ(failureOf([&] { files.append("INSPECT.FIL\\01002", "x"); }), failure::kPathNotFound);
}

// Once a miss has read the directory's listing, later lookups go by it.
TEST_F(FilesTest, NamesMadeAndRemovedHereAreFoundByTheirListing) {
    dir.write("Keep.txt", "k");
    EXPECT_FALSE(files.exists("NEW.TXT"));

    // Five ways of making a name follow, and each must make it known to later lookups. These ask
    // in another case than the one on disk, so that opening the name exactly as typed cannot
    // succeed by itself.
    files.append("New.txt", "a");
    files.replace("FRESH.TXT", "r");
    files.writeAt("Rec.dbf", 0, "x");
    files.makeDirectory("Sub");
    files.open("Open.fil", OpenMode::Append).close();
    EXPECT_EQ(files.readAll("NEW.TXT"), "a");
    EXPECT_EQ(files.readAll("fresh.txt"), "r");
    EXPECT_EQ(files.readAll("REC.DBF"), "x");
    files.append("SUB\\Note.txt", "n");
    EXPECT_EQ(dir.read("Sub/Note.txt"), "n");
    EXPECT_TRUE(files.exists("OPEN.FIL"));

    files.remove("new.txt");
    EXPECT_FALSE(files.exists("NEW.TXT"));
    // Gone, so made afresh as now named.
    files.append("NEW.TXT", "b");
    EXPECT_TRUE(dir.exists("NEW.TXT"));
    EXPECT_FALSE(dir.exists("New.txt"));
    EXPECT_EQ(files.readAll("new.txt"), "b");
}

TEST_F(FilesTest, NamesMadeAndRemovedByAnotherProgramAreFoundAfterTheListingWasRead) {
    // The directory as a lookup long ago left it, so that any change moves its time.
    const auto longAgo = [&] {
        // Two changes close together can leave a directory with the same time, and the second
        // would go unseen; an hour's distance rules that out.
        fs::last_write_time(dir.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    longAgo();
    EXPECT_FALSE(files.exists("OTHER.TXT"));
    dir.write("Other.txt", "o");
    EXPECT_EQ(files.readAll("OTHER.TXT"), "o");

    longAgo();
    EXPECT_TRUE(files.exists("other.txt"));
    // The name was just found, so what is known of it is now stale. The append must make OTHER.TXT
    // as typed and not bring back the old spelling.
    dir.remove("Other.txt");
    files.append("OTHER.TXT", "mine");
    EXPECT_TRUE(dir.exists("OTHER.TXT"));

    // A change from outside just before one made here is not lost with it (a name without
    // letters is made without a look at the listing).
    longAgo();
    EXPECT_FALSE(files.exists("THIRD.TXT"));
    dir.write("Third.txt", "3");
    // This append moves the directory's time as well. Were the new time simply taken as seen,
    // Third.txt would stay missing from the listing.
    files.append("01001", "4");
    EXPECT_EQ(files.readAll("THIRD.TXT"), "3");
}

TEST_F(FilesTest, OfSeveralSpellingsTheFirstInNameOrderIsTaken) {
    dir.write("abc.TXT", "small");
    dir.write("ABC.txt", "capitals");
    dir.write("00124", "history");
    // No file is spelled Abc.Txt, so the order decides: capitals sort before small letters, which
    // puts ABC.txt first. The next name exists exactly as typed and is taken ahead of that order.
    EXPECT_EQ(files.readAll("Abc.Txt"), "capitals");
    EXPECT_EQ(files.readAll("abc.TXT"), "small");
    EXPECT_EQ(files.readAll("00124"), "history");
    EXPECT_FALSE(files.exists("00125"));

    // Neither file is spelled this way, so the first in order goes; the same call further down
    // then takes abc.TXT.
    files.remove("ABC.TXT");
    EXPECT_FALSE(dir.exists("ABC.txt"));
    EXPECT_EQ(files.readAll("ABC.TXT"), "small");
    files.remove("ABC.TXT");
    EXPECT_FALSE(files.exists("abc.txt"));
}

TEST_F(FilesTest, ChangesIntoDirectoriesFromTheDriveRoot) {
    fs::create_directory(dir.path() / "Sub");
    files.changeDirectory("sub");
    EXPECT_EQ(files.currentDirectory(), dir.path() / "Sub");
    // A change that fails leaves the program where it was, never halfway.
    EXPECT_EQ(failureOf([&] { files.changeDirectory("\\nosuch\\place"); }), failure::kPathNotFound);
    EXPECT_EQ(files.currentDirectory(), dir.path() / "Sub");
    // With no drive mapped, a lone backslash means the host's root, not the directory the
    // FileSystem was started in.
    files.changeDirectory("\\");
    EXPECT_EQ(files.currentDirectory(), fs::path("/"));
}

}  // namespace
}  // namespace kv
