#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/backup/backup_program.h"
#include "platform/child_process.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::tm kNow = {.tm_sec = 5,
                          .tm_min = 30,
                          .tm_hour = 14,
                          .tm_mday = 22,
                          .tm_mon = 11,
                          .tm_year = 126,
                          .tm_wday = 0,
                          .tm_yday = 0,
                          .tm_isdst = 0,
                          .tm_gmtoff = 0,
                          .tm_zone = nullptr};
constexpr const char* kArchive = "KIVARO61-20261222-143005.tar.gz";

// A data directory with a permit file, its highest number and two history files.
struct Backup : ::testing::Test {
    PosixFileIo io;
    DataDir dir;
    fs::path drive = dir.outside("drive-a");
    BackupSettings settings{std::nullopt, [this](char letter) -> std::optional<fs::path> {
                                if (letter == 'A') return drive;
                                return std::nullopt;
                            }};

    void SetUp() override {
        fs::create_directory(drive);
        dir.write("BUILDING.DBF", std::string(1024, 'x'));
        dir.write("HINUM.SAV", "1001\r\n");
        fs::create_directory(dir.path() / "inspect.fil");
        dir.write("inspect.fil/01000", "\"01000122026*\",\"line\"\r\n");
        dir.write("inspect.fil/01001", "");
    }

    int run(const std::vector<std::string>& args, std::string* output = nullptr) {
        std::ostringstream out;
        const int status = runBackup(io, args, settings, dir.path(), kNow, out);
        if (output) *output = out.str();
        return status;
    }
};

// Every file of an archive, unpacked by the system's tar, by its path and bytes.
std::map<std::string, std::string> unpacked(const fs::path& archive, const fs::path& into) {
    fs::create_directories(into);
    const pid_t tar =
        startChild({"tar", "-xzf", archive.string(), "-C", into.string()}, ChildSetup{});
    EXPECT_EQ(waitForChild(tar), 0) << "tar cannot unpack " << archive;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(into)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().lexically_relative(into).string()] = bytes.str();
    }
    return files;
}

TEST_F(Backup, ArchivesTheWholeDataDirectoryAndItsHistoryFolderAndSaysWhat) {
    std::string output;
    ASSERT_EQ(run({"*.*", "a:/s"}, &output), 0) << output;
    auto before = dir.contents();
    // The archive holds every file but the lock file that the backup took.
    EXPECT_EQ(before.erase("KIVARO61.LCK"), 1u);
    EXPECT_EQ(unpacked(drive / kArchive, dir.outside("restored")), before);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(drive), {}),
              std::vector<fs::path>{drive / kArchive});
    const std::string expected =
        "Backing up " + dir.path().string() + " into " + drive.string() + "\n" +
        "  BUILDING.DBF                          1024\n"
        "  HINUM.SAV                                6\n"
        "  KIVARO61.cfg                           " +
        std::to_string(dir.read("KIVARO61.cfg").size()) +
        "\n"
        "  inspect.fil\\                            23  in 2 files\n"
        "Written: " +
        (drive / kArchive).string() + " (" + std::to_string(fs::file_size(drive / kArchive)) +
        " bytes)\n"
        "Read back and checked: 5 files, " +
        std::to_string(1024 + 6 + 23 + dir.read("KIVARO61.cfg").size()) +
        " bytes, each with its size.\n";
    EXPECT_EQ(output, expected);
}

// An archive holds the data: the companion programs that kivaro61 starts from the data
// directory (executable files of their names, found whatever their letter case) and the lock
// file stay out; a plain file of such a name, or a program of the name in a folder below, is data.
TEST_F(Backup, LeavesOutTheCompanionProgramsAndTheLockFile) {
    const struct {
        std::string name;
        fs::perms perms;
        bool archived;
    } cases[] = {
        {"HELP", fs::perms(0755), false},
        {"config", fs::perms(0755), false},
        {"backup", fs::perms(0700), false},
        {"Config", fs::perms(0755), false},
        {"BACKUP", fs::perms(0744), false},
        {"config", fs::perms(0644), true},
        {"HELP.TXT", fs::perms(0755), true},
        {"helper", fs::perms(0755), true},
        {"inspect.fil/backup", fs::perms(0755), true},
    };
    int n = 0;
    for (const auto& c : cases) {
        fs::remove_all(drive);
        fs::create_directory(drive);
        dir.write(c.name, std::string(4096, 'p'));
        fs::permissions(dir.path() / c.name, c.perms);
        std::string output;
        ASSERT_EQ(run({"*.*", "a:/s"}, &output), 0) << output;
        const auto files = unpacked(drive / kArchive, dir.outside(std::to_string(++n)));
        EXPECT_EQ(files.count(c.name), c.archived ? 1u : 0u) << c.name;
        EXPECT_EQ(files.count("KIVARO61.LCK"), 0u) << c.name;
        EXPECT_EQ(files.count("BUILDING.DBF"), 1u) << c.name;
        dir.remove(c.name);
    }
}

// A name of the data directory holding control bytes is listed with them as "?": the listing
// goes to the clerk's terminal.
TEST_F(Backup, ListsANameWithControlBytesPrintable) {
    dir.write("NOTE\x1b[2J\x07", "x");
    std::string output;
    ASSERT_EQ(run({"*.*", "a:/s"}, &output), 0) << output;
    EXPECT_NE(output.find("  NOTE?[2J?  "), std::string::npos) << output;
    EXPECT_EQ(output.find_first_of("\x1b\x07"), std::string::npos) << output;
    EXPECT_EQ(unpacked(drive / kArchive, dir.outside("restored")).count("NOTE\x1b[2J\x07"), 1u);
}

TEST_F(Backup, TakesThePatternsAndSwitchesAPersonTypes) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> files;
    } cases[] = {
        {{"*.*", "a:"}, {"BUILDING.DBF", "HINUM.SAV", "KIVARO61.cfg"}},
        {{"*.dbf", "hinum.*", "A:"}, {"BUILDING.DBF", "HINUM.SAV"}},
        {{"0100?", "a:", "/S"}, {"inspect.fil/01000", "inspect.fil/01001"}},
        {{}, {"BUILDING.DBF", "HINUM.SAV", "KIVARO61.cfg"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        fs::remove_all(drive);
        fs::create_directory(drive);
        ASSERT_EQ(run(c.args), 0);
        std::vector<std::string> names;
        for (const auto& [name, bytes] :
             unpacked(drive / kArchive, dir.outside(std::to_string(++n))))
            names.push_back(name);
        EXPECT_EQ(names, c.files) << c.args.size();
    }
}

TEST_F(Backup, AMissingDestinationOrDriveWritesNothingAndSaysSo) {
    const struct {
        std::optional<fs::path> backupDirectory;
        std::string drive;
        std::string message;
    } cases[] = {
        {dir.outside("nowhere"), "a:",
         "NO BACKUP WAS WRITTEN. THE BACKUP DESTINATION " + dir.outside("nowhere").string() +
             " DOES NOT EXIST.\n"},
        {std::nullopt, "b:",
         "NO BACKUP WAS WRITTEN. DRIVE B: STANDS FOR NO DIRECTORY. SET KIVARO61_DRIVE_B OR "
         "KIVARO61_BACKUP TO THE BACKUP DIRECTORY.\n"},
    };
    for (const auto& c : cases) {
        settings.backupDirectory = c.backupDirectory;
        std::string output;
        EXPECT_EQ(run({"*.*", c.drive + "/s"}, &output), 1);
        EXPECT_EQ(output.substr(output.find("NO BACKUP")), c.message);
        EXPECT_TRUE(fs::is_empty(drive));
        EXPECT_FALSE(fs::exists(dir.outside("nowhere")));
    }
}

TEST_F(Backup, ABackupFolderInsideTheDataDirectoryIsLeftOutAndArchivesGetNamesOfTheirOwn) {
    settings.backupDirectory = dir.path() / "backups";
    fs::create_directory(*settings.backupDirectory);
    ASSERT_EQ(run({"*.*", "a:/s"}), 0);
    ASSERT_EQ(run({"*.*", "a:/s"}), 0);
    const fs::path second = *settings.backupDirectory / "KIVARO61-20261222-143005-2.tar.gz";
    ASSERT_TRUE(fs::exists(second));
    const auto files = unpacked(second, dir.outside("restored"));
    EXPECT_EQ(files.count("backups/" + std::string(kArchive)), 0u);
    EXPECT_EQ(files.size(), 5u);
}

TEST_F(Backup, RefusesACommandLineItCannotRead) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"*.*", "a:/x"}, {"c:\\data\\*.*"}, {"a:s"}}) {
        std::string output;
        EXPECT_EQ(run(args, &output), 2) << args.back();
        EXPECT_NE(output.find("usage: backup"), std::string::npos);
        EXPECT_TRUE(fs::is_empty(drive));
    }
}

// No room in the destination: a file size limit stands in for a full diskette, for this
// process and for the program itself.
TEST_F(Backup, AFullDestinationLeavesNoPartialFileAndEndsWithAStatus) {
    std::mt19937 random(7);
    std::string noise(std::size_t{256} * 1024, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    dir.write("BUILDING.DBF", noise);

    std::string output;
    {
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        const SignalsIgnored sizeSignal({SIGXFSZ});
        rlimit small = before;
        small.rlim_cur = 65536;
        ::setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_EQ(run({"*.*", "a:/s"}, &output), 1);
        ::setrlimit(RLIMIT_FSIZE, &before);
    }
    EXPECT_EQ(output.substr(output.find("NO BACKUP")),
              "NO BACKUP WAS WRITTEN. THE BACKUP DESTINATION IS FULL: THERE IS NO ROOM FOR THE "
              "ARCHIVE.\n");
    EXPECT_TRUE(fs::is_empty(drive));

    const pid_t pid = startChild({"env", "-i", "KIVARO61_DRIVE_A=" + drive.string(), "prlimit",
                                  "--fsize=65536", KIVARO61_BACKUP_PROGRAM, "*.*", "a:/s"},
                                 ChildSetup{dir.path(), -1, true});
    EXPECT_EQ(waitForChild(pid), 1);
    EXPECT_TRUE(fs::is_empty(drive));
}

}  // namespace
}  // namespace kv::test
