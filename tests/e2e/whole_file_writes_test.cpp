#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "entry/entry_fixtures.h"
#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/sample_permit.h"
#include "support/traced_run.h"

// Every file written whole under a temporary name and renamed over the old one is on the disk
// before its rename: a power loss right after the rename must find the new bytes under the
// name, not an empty file. A kill cannot show a missing flush; the order of the file calls,
// written down by strace, does.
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

struct Renames {
    std::vector<std::string> targets;    // every name a file was renamed to
    std::vector<std::string> unflushed;  // "old -> new" for each rename before a flush
};

// Goes through the file calls of a trace in their order: a rename must come after a flush of
// the file renamed, and the flush after the last change to it.
Renames renamesOf(const fs::path& trace) {
    Renames renames;
    std::map<std::string, int> changed;  // path -> number of the last call that changed it
    std::map<std::string, int> flushed;  // path -> number of the last flush
    std::ifstream in(trace);
    int number = 0;
    for (std::string line; std::getline(in, line); ++number) {
        // "PID  call(arguments) = result": the pid is padded with blanks to a width.
        const std::size_t start = line.find_first_not_of("0123456789 ");
        const std::size_t open = line.find('(');
        if (start == std::string::npos || open == std::string::npos || open < start) continue;
        const std::string call = line.substr(start, open - start);
        if (call == "fsync" || call == "fdatasync") {
            flushed[descriptorPath(line)] = number;
        } else if (call == "write" || call == "pwrite64" || call == "writev" ||
                   call == "ftruncate" || call == "fallocate") {
            changed[descriptorPath(line)] = number;
        } else if (call == "openat" && (line.find("O_TRUNC") != std::string::npos ||
                                        line.find("O_CREAT") != std::string::npos)) {
            const auto names = quotedStrings(line);
            if (!names.empty()) changed[names.front()] = number;
        } else if (call.starts_with("rename") && line.ends_with("= 0")) {
            const auto names = quotedStrings(line);
            if (names.size() < 2) continue;
            const std::string& from = names[0];
            const bool flushedAfterChange =
                flushed.contains(from) &&
                (!changed.contains(from) || flushed.at(from) > changed.at(from));
            if (!flushedAfterChange) renames.unflushed.push_back(from + " -> " + names[1]);
            renames.targets.push_back(names[1]);
            changed.erase(from);
            flushed.erase(from);
        }
    }
    return renames;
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

std::string replay(const DataDir& dir, std::string_view keys, std::string_view options = {}) {
    return replayCommand(KIVARO61_REPLAY_PROGRAM, dir.path(), keys, options);
}

std::string inDataDirectory(const DataDir& dir, const std::string& command) {
    return "cd " + shellWord(dir.path().string()) + " && " + command;
}

TEST(WholeFileWrites, EachIsFlushedBeforeItsRename) {
    if (!straceInstalled()) GTEST_SKIP() << "strace is not installed";
    const struct {
        const char* what;
        std::function<void(const DataDir&)> setUp;
        std::function<std::string(const DataDir&)> command;
        std::vector<std::string> renamedTo;  // the ends of the names renamed to
    } cases[] = {
        {"the save of a new permit",
         [](const DataDir& dir) { dir.write("HINUM.SAV", "999\r\n"); },
         [](const DataDir& dir) { return replay(dir, wholePermit() + "S"); },
         {"/HINUM.SAV"}},
        {"the start-up raising HINUM.SAV to the permits on file",
         [](const DataDir& dir) { storePermits(dir, {samplePermit()}); },
         [](const DataDir& dir) { return replay(dir, ""); },
         {"/HINUM.SAV"}},
        {"the settings program",
         makeHistoryFolder,
         [](const DataDir& dir) {
             return replay(dir, "Ivillage of elm<Enter>SY", "--program config");
         },
         {"/KIVARO61.BAK", "/KIVARO61.cfg"}},
        {"the due pass",
         [](const DataDir& dir) {
             prepareInspections(dir);
             dir.write("schedule.fil", quoted("12-22-2026", "01234120126*", "DUE TODAY") +
                                           quoted("01-15-2027", "01234120126*", "LATER"));
         },
         [](const DataDir& dir) { return replay(dir, "I"); },
         {"/schedule.fil"}},
        {"the field forms emptying the call list",
         [](const DataDir& dir) {
             prepareInspections(dir);
             dir.write("INSPCALL.FIL", quoted("01234122226*", "Inspection call. "));
         },
         [](const DataDir& dir) { return replay(dir, "IPx"); },
         {"/INSPCALL.FIL"}},
        {"the export of the report menu",
         permitsOfDecember,
         [](const DataDir& dir) {
             return replay(dir, "RX12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> ");
         },
         {"/PERMITS.CSV"}},
        {"the census survey figures",
         permitsOfDecember,
         [](const DataDir& dir) { return replay(dir, "RFM12-2026<Enter><Enter>R"); },
         {"/CENSUS.CSV", "/CENSUSHV.CSV"}},
        {"kivaro61-export",
         permitsOfDecember,
         [](const DataDir& dir) {
             return inDataDirectory(dir, KIVARO61_EXPORT_PROGRAM " OUT.csv 2>/dev/null");
         },
         {"/OUT.csv"}},
        {"the backup",
         [](const DataDir& dir) {
             permitsOfDecember(dir);
             fs::create_directory(dir.outside("floppy"));
         },
         [](const DataDir& dir) {
             return inDataDirectory(dir,
                                    "KIVARO61_BACKUP=" + shellWord(dir.outside("floppy").string()) +
                                        " " KIVARO61_BACKUP_PROGRAM " '*.*' a:/s >/dev/null");
         },
         {".tar.gz"}},
    };
    for (const auto& c : cases) {
        DataDir dir;
        c.setUp(dir);
        const fs::path trace = dir.outside("trace");
        straced(
            "-y -e trace=openat,write,pwrite64,writev,ftruncate,fallocate,fsync,fdatasync,"
            "rename,renameat,renameat2",
            c.command(dir), trace);
        const Renames renames = renamesOf(trace);
        for (const std::string& name : c.renamedTo) {
            const bool seen = std::any_of(renames.targets.begin(), renames.targets.end(),
                                          [&](const std::string& t) { return t.ends_with(name); });
            EXPECT_TRUE(seen) << c.what << ": no file was renamed to " << name;
        }
        EXPECT_EQ(renames.unflushed, std::vector<std::string>{}) << c.what;
    }
}

}  // namespace
}  // namespace kv::test
