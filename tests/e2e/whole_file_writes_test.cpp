#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/backup/backup_program.h"
#include "app/export/export_command.h"
#include "entry/entry_fixtures.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/traced_run.h"

// Every file written whole under a temporary name and renamed over the old one is on the disk
// before its rename: a power loss right after the rename must find the new bytes under the
// name, not an empty file. A kill cannot show a missing flush; the order of the file operations
// does. Each write path runs in this process on the test FileIo, which writes its operations
// down; and the real programs run under strace, which writes down their system calls, so that
// what reaches the disk through the host's implementation is seen too.
namespace kv::test {
namespace {

namespace fs = std::filesystem;

// The path between "<" and ">" after the descriptor of a call traced with -y.
std::string descriptorPath(const std::string& line) {
    const std::size_t open = line.find('<', line.find('('));
    const std::size_t close = line.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return {};
    return line.substr(open + 1, close - open - 1);
}

// The quoted strings of a line, in order.
std::vector<std::string> quotedStrings(const std::string& line) {
    std::vector<std::string> strings;
    for (std::size_t at = line.find('"'); at != std::string::npos;) {
        const std::size_t end = line.find('"', at + 1);
        if (end == std::string::npos) break;
        strings.push_back(line.substr(at + 1, end - at - 1));
        at = line.find('"', end + 1);
    }
    return strings;
}

// Goes through file operations in their order: a rename must come after a flush of the file
// renamed, and the flush after the last change to it.
class Renames {
  public:
    void changed(const std::string& path) { changed_[path] = ++number_; }
    void flushed(const std::string& path) { flushed_[path] = ++number_; }
    void renamed(const std::string& from, const std::string& to) {
        const bool flushedAfterChange =
            flushed_.contains(from) &&
            (!changed_.contains(from) || flushed_.at(from) > changed_.at(from));
        if (!flushedAfterChange) unflushed.push_back(from + " -> " + to);
        targets.push_back(to);
        changed_.erase(from);
        flushed_.erase(from);
    }

    std::vector<std::string> targets;    // every name a file was renamed to
    std::vector<std::string> unflushed;  // "old -> new" for each rename before a flush

  private:
    int number_ = 0;
    std::map<std::string, int> changed_;  // path -> number of the last operation changing it
    std::map<std::string, int> flushed_;  // path -> number of the last flush
};

Renames renamesOf(const std::vector<FileOperation>& operations) {
    using Kind = FileOperation::Kind;
    Renames renames;
    for (const FileOperation& operation : operations) {
        switch (operation.kind) {
            case Kind::WriteAt:
            case Kind::Append:
            case Kind::Truncate:
                renames.changed(operation.path.string());
                break;
            case Kind::Flush:
                renames.flushed(operation.path.string());
                break;
            case Kind::Rename:
                renames.renamed(operation.path.string(), operation.to.string());
                break;
            default:
                break;
        }
    }
    return renames;
}

Renames renamesOf(const fs::path& trace) {
    Renames renames;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // "PID  call(arguments) = result": the pid is padded with blanks to a width.
        const std::size_t start = line.find_first_not_of("0123456789 ");
        const std::size_t open = line.find('(');
        if (start == std::string::npos || open == std::string::npos || open < start) continue;
        const std::string call = line.substr(start, open - start);
        if (call == "fsync" || call == "fdatasync") {
            renames.flushed(descriptorPath(line));
        } else if (call == "write" || call == "pwrite64" || call == "writev" ||
                   call == "ftruncate" || call == "fallocate") {
            renames.changed(descriptorPath(line));
        } else if (call == "openat" && (line.find("O_TRUNC") != std::string::npos ||
                                        line.find("O_CREAT") != std::string::npos)) {
            const auto names = quotedStrings(line);
            if (!names.empty()) renames.changed(names.front());
        } else if (call.starts_with("rename") && line.ends_with("= 0")) {
            const auto names = quotedStrings(line);
            if (names.size() >= 2) renames.renamed(names[0], names[1]);
        }
    }
    return renames;
}

void expectFlushedBeforeRenamed(const Renames& renames, const std::vector<std::string>& renamedTo,
                                const std::string& what) {
    for (const std::string& name : renamedTo) {
        const bool seen = std::any_of(renames.targets.begin(), renames.targets.end(),
                                      [&](const std::string& t) { return t.ends_with(name); });
        EXPECT_TRUE(seen) << what << ": no file was renamed to " << name;
    }
    EXPECT_EQ(renames.unflushed, std::vector<std::string>{}) << what;
}

PermitRecord permitOf(const char* number, const char* date, const char* censusCode) {
    PermitRecord r = samplePermit();
    r.permitNumber.set(number);
    r.dateIssued.set(date);
    r.censusCode.set(censusCode);
    return r;
}

void permitsOfDecember(const DataDir& dir) {
    storeInSlot(dir, 1, permitOf("01000", "12-01-2026", "101101"));
    storeInSlot(dir, 2, permitOf("01001", "12-15-2026", "105124"));
    dir.write("HINUM.SAV", "1001\r\n");
}

std::string replayProgram(const DataDir& dir, std::string_view keys) {
    return replayCommand(KIVARO61_REPLAY_PROGRAM, dir.path(), keys);
}

std::string inDataDirectory(const DataDir& dir, const std::string& command) {
    return "cd " + shellWord(dir.path().string()) + " && " + command;
}

// A write path: its data directory, how it runs here on a FileIo, and as a real program under
// strace (for some), with the ends of the names it renames files to.
struct WritePath {
    const char* what;
    std::function<void(const DataDir&)> setUp;
    std::function<void(const DataDir&, FileIo&)> run;
    std::function<std::string(const DataDir&)> command;  // none: run in this process only
    std::vector<std::string> renamedTo;
};

std::function<void(const DataDir&, FileIo&)> replayed(const std::string& keys,
                                                      const std::string& program = {}) {
    return [=](const DataDir& dir, FileIo& io) {
        ReplayOptions options;
        options.fileIo = &io;
        options.program = program;
        replay(dir, keys, options);
    };
}

void storeBackupDrive(const DataDir& dir) {
    permitsOfDecember(dir);
    fs::create_directory(dir.outside("floppy"));
}

std::vector<WritePath> writePaths() {
    return {
        {"the save of a new permit",
         [](const DataDir& dir) { dir.write("HINUM.SAV", "999\r\n"); },
         replayed(wholePermit() + "S"),
         [](const DataDir& dir) { return replayProgram(dir, wholePermit() + "S"); },
         {"/HINUM.SAV"}},
        {"the start-up raising HINUM.SAV to the permits on file",
         [](const DataDir& dir) { storePermits(dir, {samplePermit()}); },
         replayed(""),
         {},
         {"/HINUM.SAV"}},
        {"the settings program",
         makeHistoryFolder,
         replayed("Ivillage of elm<Enter>SY", "config"),
         {},
         {"/KIVARO61.BAK", "/KIVARO61.cfg"}},
        {"the due pass",
         [](const DataDir& dir) {
             prepareInspections(dir);
             dir.write("schedule.fil", quoted("12-22-2026", "01234120126*", "DUE TODAY") +
                                           quoted("01-15-2027", "01234120126*", "LATER"));
         },
         replayed("I"),
         {},
         {"/schedule.fil"}},
        {"the field forms emptying the call list",
         [](const DataDir& dir) {
             prepareInspections(dir);
             dir.write("INSPCALL.FIL", quoted("01234122226*", "Inspection call. "));
         },
         replayed("IPx"),
         {},
         {"/INSPCALL.FIL"}},
        {"the export of the report menu",
         permitsOfDecember,
         replayed("RX12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> "),
         {},
         {"/PERMITS.CSV"}},
        {"the census survey figures",
         permitsOfDecember,
         replayed("RFM12-2026<Enter><Enter>R"),
         {},
         {"/CENSUS-2026-12.CSV", "/CENSUSHV-2026-12.CSV"}},
        {"the permits about to lapse",
         permitsOfDecember,
         replayed("RE<Enter>"),
         {},
         {"/LAPSING.CSV"}},
        {"kivaro61-export",
         permitsOfDecember,
         [](const DataDir& dir, FileIo& io) {
             FileSystem files(io, dir.path(), DriveMap{});
             std::ostringstream out;
             std::ostringstream err;
             EXPECT_EQ(exportCommand({"OUT.csv"}, files, out, err), 0) << err.str();
         },
         [](const DataDir& dir) {
             return inDataDirectory(dir, KIVARO61_EXPORT_PROGRAM " OUT.csv 2>/dev/null");
         },
         {"/OUT.csv"}},
        {"the backup",
         storeBackupDrive,
         [](const DataDir& dir, FileIo& io) {
             BackupSettings settings;
             settings.backupDirectory = dir.outside("floppy");
             std::tm now{};
             now.tm_year = 126;
             std::ostringstream out;
             EXPECT_EQ(runBackup(io, {"*.*", "a:/s"}, settings, dir.path(), now, out), 0)
                 << out.str();
         },
         [](const DataDir& dir) {
             return inDataDirectory(dir,
                                    "KIVARO61_BACKUP=" + shellWord(dir.outside("floppy").string()) +
                                        " " KIVARO61_BACKUP_PROGRAM " '*.*' a:/s >/dev/null");
         },
         {".tar.gz"}},
    };
}

TEST(WholeFileWrites, EachIsFlushedBeforeItsRename) {
    for (const WritePath& path : writePaths()) {
        DataDir dir;
        path.setUp(dir);
        PosixFileIo host;
        TestFileIo recorded(host);
        path.run(dir, recorded);
        expectFlushedBeforeRenamed(renamesOf(recorded.operations()), path.renamedTo, path.what);
    }
}

// The real programs, through the host's implementation: the flush is a system call that reaches
// the disk before the rename's.
TEST(WholeFileWrites, EachIsFlushedBeforeItsRenameByTheRealPrograms) {
    if (!straceInstalled()) GTEST_SKIP() << "strace is not installed";
    for (const WritePath& path : writePaths()) {
        if (!path.command) continue;
        DataDir dir;
        path.setUp(dir);
        const fs::path trace = dir.outside("trace");
        straced(
            "-y -e trace=openat,write,pwrite64,writev,ftruncate,fallocate,fsync,fdatasync,"
            "rename,renameat,renameat2",
            path.command(dir), trace);
        expectFlushedBeforeRenamed(renamesOf(trace), path.renamedTo, path.what);
    }
}

}  // namespace
}  // namespace kv::test
