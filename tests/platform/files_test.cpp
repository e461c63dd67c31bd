#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/failure.h"
#include "support/data_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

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
    FileSystem files{dir.path(), DriveMap{}};
};

TEST_F(FilesTest, FindsExistingNamesWhateverTheirCaseAndCreatesNewOnesAsNamed) {
    dir.write("hinum.sav", "12\r\n");
    EXPECT_EQ(files.readAll("HINUM.SAV"), "12\r\n");
    files.append("INSPCALL.FIL", "x");
    EXPECT_TRUE(dir.exists("INSPCALL.FIL"));
    files.append("inspcall.fil", "y");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "xy");
    EXPECT_FALSE(dir.exists("inspcall.fil"));
}

TEST_F(FilesTest, MapsDosNamesWithDriveAndBackslashes) {
    fs::create_directory(dir.path() / "Inspect.fil");
    dir.write("Inspect.fil/00124", "history");
    std::string dos = dir.path().string();
    for (char& c : dos) c = c == '/' ? '\\' : c;
    EXPECT_EQ(files.readAll("C:" + dos + "\\INSPECT.FIL\\00124"), "history");
    EXPECT_EQ(files.readAll("inspect.fil\\00124"), "history");

    DriveMap drives;
    drives.map('d', dir.path());
    FileSystem onD(fs::path("/"), drives);
    EXPECT_EQ(onD.readAll("D:\\INSPECT.FIL\\00124"), "history");
}

TEST_F(FilesTest, ReportsTheSystemsFailureCodes) {
    EXPECT_EQ(failureOf([&] { files.readAll("NOSUCH.TXT"); }), failure::kFileNotFound);
    EXPECT_EQ(failureOf([&] { files.readAll("nodir\\x.txt"); }), failure::kPathNotFound);
    EXPECT_EQ(failureOf([&] { files.append("nodir\\x.txt", "a"); }), failure::kPathNotFound);
    EXPECT_EQ(failureOf([&] { files.changeDirectory("nodir"); }), failure::kPathNotFound);
    EXPECT_EQ(failureOf([&] { files.remove("NOSUCH.TXT"); }), failure::kFileNotFound);
    EXPECT_EQ(failureOf([&] { files.removeMatching("*.tmp"); }), failure::kFileNotFound);
}

TEST_F(FilesTest, ReadsLinesEndedByCrLfOrLf) {
    dir.write("t.txt", "one\r\ntwo\nthree");
    EXPECT_EQ(files.readLines("t.txt"), (std::vector<std::string>{"one", "two", "three"}));
    dir.write("e.txt", "");
    EXPECT_TRUE(files.readLines("e.txt").empty());
}

TEST_F(FilesTest, DeletesTemporaryFilesByWildcardOnly) {
    dir.write("~search.tmp", "x");
    dir.write("OLD.TMP", "x");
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
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos);
    }
}

TEST_F(FilesTest, ReadsPastTheEndAsZeroBytesAndWritesInPlace) {
    files.writeAt("R.DBF", 10, "abc");
    EXPECT_EQ(files.readAt("R.DBF", 0, 16), std::string(10, '\0') + "abc" + std::string(3, '\0'));
    files.writeAt("R.DBF", 11, "X");
    EXPECT_EQ(files.readAt("R.DBF", 10, 3), "aXc");
}

TEST_F(FilesTest, ChangesIntoDirectoriesFromTheDriveRoot) {
    fs::create_directory(dir.path() / "Sub");
    files.changeDirectory("sub");
    EXPECT_EQ(files.currentDirectory(), dir.path() / "Sub");
    files.changeToDriveRoot();
    EXPECT_EQ(files.currentDirectory(), fs::path("/"));
}

}  // namespace
}  // namespace kv
