/*
 * Runs the backup against a temporary data directory and judges each archive by unpacking it with
 * the system's tar. The fixture's tests share a destination that stands for drive A and a fixed
 * clock, so the archive's name is known beforehand. The tests with clerks at work wrap the file
 * operations in Watched, which lets a test act as another terminal just before a read. One test
 * also starts the built program itself, to see its exit status under a file size limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "app/backup/backup_program.h"
#include "journal/lock_map.h"
#include "platform/child_process.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/other_terminal.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// Months count from 0 and years from 1900, so 11 and 126 with day 22 are 22 December 2026. With
// the time 14:30:05 this gives the 20261222-143005 in the archive's name.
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
    // Initialised from dir, so dir has to stay declared above it.
    fs::path drive = dir.outside("drive-a");
    // No fixed backup directory is set, so the drive letter decides, and only A stands for a
    // directory. The lambda reads drive through this at the time of the call.
    BackupSettings settings{std::nullopt, [this](char letter) -> std::optional<fs::path> {
                                if (letter == 'A') return drive;
                                return std::nullopt;
                            }};

    void SetUp() override {
        fs::create_directory(drive);
        dir.write("BUILDING.DBF", std::string(1024, 'x'));
        dir.write("HINUM.SAV", "1001\r\n");
        fs::create_directory(dir.path() / "inspect.fil");
        // The first quoted field takes 14 bytes, the comma 1, the second field 6 and the line end
        // 2: 23 bytes. The other history is empty, hence the "23  in 2 files" of the listing.
        dir.write("inspect.fil/01000", "\"01000122026*\",\"line\"\r\n");
        dir.write("inspect.fil/01001", "");
    }

    // Returns the exit status: the tests expect 0 for a written archive, 1 when none could be
    // written and 2 for a command line that cannot be read.
    int run(const std::vector<std::string>& args, std::string* output = nullptr) {
        std::ostringstream out;
        const int status = runBackup(io, args, settings, dir.path(), kNow, out);
        if (output) *output = out.str();
        return status;
    }
};

// Every file of an archive, unpacked by the system's tar, by its path and bytes.
std::map<std::string, std::string> unpacked(const fs::path& archive, const fs::path& into) {
    // Each call needs a folder of its own: files left there by an earlier archive would be counted
    // as part of this one.
    fs::create_directories(into);
    const pid_t tar =
        startChild({"tar", "-xzf", archive.string(), "-C", into.string()}, ChildSetup{});
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(waitForChild(tar), 0) << "tar cannot unpack " << archive;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(into)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // The keys are paths below the folder, such as inspect.fil/01000, so they compare directly
        // with the names used in the data directory.
        files[entry.path().lexically_relative(into).string()] = bytes.str();
    }
    return files;
}

TEST_F(Backup, ArchivesTheWholeDataDirectoryAndItsHistoryFolderAndSaysWhat) {
    std::string output;
    ASSERT_EQ(run({"*.*", "a:/s"}, &output), 0) << output;
    // Read after the run, so that the lock file is among the contents and its removal from the map
    // can be checked.
    auto before = dir.contents();
    // The archive holds every file but the lock file that the backup took.
    EXPECT_EQ(before.erase("KIVARO61.LCK"), 1u);
    EXPECT_EQ(unpacked(drive / kArchive, dir.outside("restored")), before);
    // The archive is the only thing in the destination: no temporary file stays behind.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(drive), {}),
              std::vector<fs::path>{drive / kArchive});
    // SetUp does not write KIVARO61.cfg, so its size is asked for instead of spelled out. The 5
    // files are the three at the top and the two histories; the total adds 1024, 6, 23 and the
    // size of the settings.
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
    // The modes 0700 and 0744 show that execute permission for the owner alone makes a program of
    // the file; config with 0644 has none and is archived. HELP.TXT and helper are executable, but
    // only begin like a companion's name.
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
        // The clock stands still, so a second archive in the same folder would get another name
        // and kArchive would still be the previous case's. Each case starts with an empty drive.
        fs::remove_all(drive);
        fs::create_directory(drive);
        dir.write(c.name, std::string(4096, 'p'));
        fs::permissions(dir.path() / c.name, c.perms);
        std::string output;
        ASSERT_EQ(run({"*.*", "a:/s"}, &output), 0) << output;
        const auto files = unpacked(drive / kArchive, dir.outside(std::to_string(++n)));
        EXPECT_EQ(files.count(c.name), c.archived ? 1u : 0u) << c.name;
        EXPECT_EQ(files.count("KIVARO61.LCK"), 0u) << c.name;
        // Without this an archive holding nothing would pass the cases that expect a file to be
        // left out.
        EXPECT_EQ(files.count("BUILDING.DBF"), 1u) << c.name;
        // The next case must find its own file only: config comes once as a program and later as
        // plain data.
        dir.remove(c.name);
    }
}

// A name of the data directory holding control bytes is listed with them as "?": the listing
// goes to the clerk's terminal.
TEST_F(Backup, ListsANameWithControlBytesPrintable) {
    // The escape and the bell become one question mark each, and the printable [2J between them
    // stays: NOTE?[2J?. Only the listing is changed; in the archive the file keeps its real name.
    dir.write("NOTE\x1b[2J\x07", "x");
    std::string output;
    ASSERT_EQ(run({"*.*", "a:/s"}, &output), 0) << output;
    EXPECT_NE(output.find("  NOTE?[2J?  "), std::string::npos) << output;
    EXPECT_EQ(output.find_first_of("\x1b\x07"), std::string::npos) << output;
    EXPECT_EQ(unpacked(drive / kArchive, dir.outside("restored")).count("NOTE\x1b[2J\x07"), 1u);
}

// Without /s the history folder stays out. Patterns, drive letter and switch are taken in either
// letter case, "0100?" with /S finds its files in the folder below, and no arguments at all do the
// same as "*.*" to drive A.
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
        // The map hands out its names sorted, so the expected lists have to be written in that
        // order.
        for (const auto& [name, bytes] :
             unpacked(drive / kArchive, dir.outside(std::to_string(++n))))
            names.push_back(name);
        EXPECT_EQ(names, c.files) << c.args.size();
    }
}

// In the first case drive A is there and usable, yet the backup directory that is set goes before
// it and makes the run fail. In the second none is set and the letter B stands for nothing.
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
        // Compared from the refusal to the end of the output, so nothing may follow the message.
        EXPECT_EQ(output.substr(output.find("NO BACKUP")), c.message);
        EXPECT_TRUE(fs::is_empty(drive));
        // The missing destination must not be created on the way to the refusal.
        EXPECT_FALSE(fs::exists(dir.outside("nowhere")));
    }
}

// Both runs fall in the same second of the fixed clock, so the second archive gets "-2" in its
// name and does not replace the first.
TEST_F(Backup, ABackupFolderInsideTheDataDirectoryIsLeftOutAndArchivesGetNamesOfTheirOwn) {
    settings.backupDirectory = dir.path() / "backups";
    fs::create_directory(*settings.backupDirectory);
    ASSERT_EQ(run({"*.*", "a:/s"}), 0);
    ASSERT_EQ(run({"*.*", "a:/s"}), 0);
    const fs::path second = *settings.backupDirectory / "KIVARO61-20261222-143005-2.tar.gz";
    ASSERT_TRUE(fs::exists(second));
    const auto files = unpacked(second, dir.outside("restored"));
    EXPECT_EQ(files.count("backups/" + std::string(kArchive)), 0u);
    // The five are the permit file, the highest number, the settings and the two histories; the
    // first archive, though already in the folder, is not among them.
    EXPECT_EQ(files.size(), 5u);
}

// An unknown switch, a pattern with a drive and folders of its own, and a destination followed by
// a letter without its slash: each ends with status 2 before anything is written.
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
    // Random bytes hardly compress, so the archive outgrows the limit of 65536; 256 KiB of one
    // letter would shrink far below it. The fixed seed gives the same bytes in every run.
    std::mt19937 random(7);
    std::string noise(std::size_t{256} * 1024, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    dir.write("BUILDING.DBF", noise);

    std::string output;
    {
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // turns into a failed write that the backup can report.
        const SignalsIgnored sizeSignal({SIGXFSZ});
        rlimit small = before;
        // Only the soft limit is lowered: the hard one stays, so the old value can be set again
        // afterwards.
        small.rlim_cur = 65536;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // EXPECT lets the test go on to put the limit back; an ASSERT would return and leave the
        // small limit to the tests that follow.
        EXPECT_EQ(run({"*.*", "a:/s"}, &output), 1);
        ::setrlimit(RLIMIT_FSIZE, &before);
    }
    EXPECT_EQ(output.substr(output.find("NO BACKUP")),
              "NO BACKUP WAS WRITTEN. THE BACKUP DESTINATION IS FULL: THERE IS NO ROOM FOR THE "
              "ARCHIVE.\n");
    EXPECT_TRUE(fs::is_empty(drive));

    // The same with the built program: env -i clears the environment down to the one drive
    // setting, and prlimit gives the child its limit, so this process is not affected.
    const pid_t pid = startChild({"env", "-i", "KIVARO61_DRIVE_A=" + drive.string(), "prlimit",
                                  "--fsize=65536", KIVARO61_BACKUP_PROGRAM, "*.*", "a:/s"},
                                 ChildSetup{dir.path(), -1, true});
    EXPECT_EQ(waitForChild(pid), 1);
    EXPECT_TRUE(fs::is_empty(drive));
}

// The backup while clerks work: each file read under the lock that its writers take, so that
// the archive holds a state that the file had.

// The backup's own file operations, passed on as they are; before each read of a file, the
// test looks at the data directory as another terminal would.
class Watched final : public FileIo {
  public:
    explicit Watched(std::function<void(const fs::path&)> beforeRead)
        : beforeRead_(std::move(beforeRead)) {}

    FileHandle open(const fs::path& path, OpenFlags flags) override {
        const FileHandle file = real_.open(path, flags);
        // A read is given the handle only, so the path is kept under the handle's number until the
        // file is closed.
        names_[file.value] = path;
        return file;
    }
    FileHandle openTemporary(const fs::path& directory) override {
        // No name is kept for a temporary file, so reads through this handle do not call the test.
        return real_.openTemporary(directory);
    }
    void close(FileHandle file) override {
        // Forgotten before the real close, because the system may give the same number to the next
        // file opened.
        names_.erase(file.value);
        real_.close(file);
    }
    std::size_t readAt(FileHandle file, std::uint64_t offset, std::span<char> into) override {
        // The callback runs before each read of a named file, not just the first, so a test that
        // wants to act once must see to that itself.
        if (const auto name = names_.find(file.value); name != names_.end()) {
            beforeRead_(name->second);
        }
        return real_.readAt(file, offset, into);
    }
    void writeAt(FileHandle file, std::uint64_t offset, std::string_view bytes) override {
        real_.writeAt(file, offset, bytes);
    }
    void append(FileHandle file, std::string_view bytes) override { real_.append(file, bytes); }
    std::uint64_t size(FileHandle file) override { return real_.size(file); }
    void truncate(FileHandle file, std::uint64_t size) override { real_.truncate(file, size); }
    void flush(FileHandle file) override { real_.flush(file); }
    void rename(const fs::path& from, const fs::path& to) override { real_.rename(from, to); }
    void remove(const fs::path& path) override { real_.remove(path); }
    void makeDirectory(const fs::path& path) override { real_.makeDirectory(path); }
    void removeDirectory(const fs::path& path) override { real_.removeDirectory(path); }
    void flushDirectory(const fs::path& directory) override { real_.flushDirectory(directory); }
    std::vector<std::string> list(const fs::path& directory) override {
        return real_.list(directory);
    }
    std::optional<FileStatus> status(const fs::path& path, Links links) override {
        return real_.status(path, links);
    }
    bool writableDirectory(const fs::path& directory) override {
        return real_.writableDirectory(directory);
    }
    bool lock(FileHandle file, std::uint64_t offset, std::uint64_t length, LockKind kind,
              LockWait wait) override {
        return real_.lock(file, offset, length, kind, wait);
    }
    void unlock(FileHandle file, std::uint64_t offset, std::uint64_t length) override {
        real_.unlock(file, offset, length);
    }
    std::optional<LockKind> lockedByOther(FileHandle file, std::uint64_t offset,
                                          std::uint64_t length) override {
        return real_.lockedByOther(file, offset, length);
    }

  private:
    PosixFileIo real_;
    std::function<void(const fs::path&)> beforeRead_;
    std::map<int, fs::path> names_;
};

int runBackupWith(FileIo& io, const DataDir& dir, const fs::path& drive) {
    std::ostringstream out;
    // Any drive letter leads to the one destination here.
    const BackupSettings settings{std::nullopt,
                                  [&](char) -> std::optional<fs::path> { return drive; }};
    return runBackup(io, {"*.*", "a:/s"}, settings, dir.path(), kNow, out);
}

// Another terminal writes slot 2 of BUILDING.DBF as a write the disk takes in two parts (a
// network file system's, or one cut by a crash): the first half, then the second, under the
// exclusive lock of the slot, as every slot write of the program is made. It tries at the
// moment the backup reads the permit file; the archive must hold the slot before or after.
TEST(BackupWhileClerksWork, EverySlotOfTheArchivedPermitFileWasWrittenWhole) {
    DataDir dir;
    const fs::path drive = dir.outside("drive-a");
    fs::create_directory(drive);
    // Four slots of 512 bytes, all A; the other terminal writes B, so mixed letters in one slot
    // show a torn read.
    dir.write("BUILDING.DBF", std::string(std::size_t{4} * 512, 'A'));
    PosixFileIo other;
    std::optional<FileHandle> writing;
    bool refused = false;
    Watched io([&](const fs::path& path) {
        // One attempt is enough: later reads find it either granted or refused and do nothing.
        if (path.filename() != "BUILDING.DBF" || writing || refused) return;
        const FileHandle file = other.open(path, OpenFlags{.write = true});
        // Slot 2 is bytes 512 to 1023. The lock is only tried, because the backup runs in this
        // same thread: waiting here for it to let go would never end.
        if (!other.lock(file, 512, 512, LockKind::Exclusive, LockWait::Try)) {
            refused = true;
            other.close(file);
            return;
        }
        // The first half, bytes 512 to 767. If the lock was granted, the handle stays open with
        // the slot half written while the backup reads.
        other.writeAt(file, 512, std::string(256, 'B'));
        writing = file;
    });
    ASSERT_EQ(runBackupWith(io, dir, drive), 0);
    // Had the write been let in, its second half, from byte 768, comes only now, too late for the
    // archive.
    if (writing) {
        other.writeAt(*writing, 768, std::string(256, 'B'));
        other.close(*writing);
    }
    const std::string archived =
        unpacked(drive / kArchive, dir.outside("restored"))["BUILDING.DBF"];
    ASSERT_EQ(archived.size(), 4u * 512);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const std::string bytes = archived.substr(slot * 512, 512);
        // Each slot is compared with 512 copies of its own first byte, so all A and all B both
        // pass and a mixture fails.
        EXPECT_EQ(bytes, std::string(512, bytes[0])) << "slot " << slot + 1 << " read half written";
    }
    EXPECT_TRUE(refused) << "the write was not kept out while the backup read";
}

// Each shared file is read while its named lock is held, shared; the journal is archived, the
// terminals' folders of work files are not.
TEST(BackupWhileClerksWork, TheSharedFilesAreReadUnderTheirLocksAndTheJournalIsKept) {
    DataDir dir;
    const fs::path drive = dir.outside("drive-a");
    fs::create_directory(drive);
    fs::create_directory(dir.path() / "inspect.fil");
    // The lower-case inspectr.lst is paired with the lock asked for in capitals: one lock has to
    // serve the file whatever the case of its name.
    const std::map<std::string, NamedLock> locked = {
        {"HINUM.SAV", permitNumberLock()},
        {"INSPCALL.FIL", *fileLock("INSPCALL.FIL")},
        {"inspectr.lst", *fileLock("INSPECTR.LST")},
        {"schedule.fil", *fileLock("schedule.fil")},
        {"KIVARO61.JNL", journalLock()},
        {"inspect.fil/01000", historyLock(1000)},
    };
    for (const auto& [name, lock] : locked) dir.write(name, "a line\r\n");
    const OtherTerminal running(dir.path());
    dir.write("~T0001/~search.tmp", "its hits");

    PosixFileIo looking;
    const FileHandle lockFile = looking.open(dir.path() / kLockFileName, OpenFlags{.write = true});
    std::map<std::string, std::optional<LockKind>> heldWhileRead;
    Watched io([&](const fs::path& path) {
        const std::string name = path.lexically_relative(dir.path()).string();
        if (const auto found = locked.find(name); found != locked.end()) {
            // The first byte of the lock's range is enough to ask about. Each read of the file
            // overwrites the answer, so the last read is the one judged.
            heldWhileRead[name] = looking.lockedByOther(lockFile, found->second.offset, 1);
        }
    });
    ASSERT_EQ(runBackupWith(io, dir, drive), 0);
    looking.close(lockFile);
    for (const auto& [name, lock] : locked) {
        // A file that was never read gets an empty entry here and fails, just as one read without
        // its lock.
        EXPECT_EQ(heldWhileRead[name], LockKind::Shared) << name;
    }
    const auto files = unpacked(drive / kArchive, dir.outside("restored"));
    EXPECT_EQ(files.count("KIVARO61.JNL"), 1u);
    EXPECT_EQ(files.count("~T0001/~search.tmp"), 0u);
}

}  // namespace
}  // namespace kv::test
