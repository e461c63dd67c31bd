// Every write path of the programs, run through its keys, is cut short at each of its file
// operations in turn: by a kill, a power loss (what was not flushed lost, or torn half way) and
// an I/O error. The next terminal to start on the directory finishes what the journal holds
// unfinished; the files are then exactly as before the change or exactly as after it (both made
// by the same path run without a cut, from the same files), and the journal agrees: the path's
// entry is there with its done mark exactly when the files are as after.
//
// Every point is tried when KIVARO61_CRASH_POINTS=all is set; otherwise each cut is tried at
// every operation of a stretch of the path, a different stretch for each cut, and the count of
// points tried says how many.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/export/export_command.h"
#include "common/permit_numbers.h"
#include "entry/entry_fixtures.h"
#include "journal/journal_file.h"
#include "menus/main_menu.h"
#include "platform/failure.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "runtime/fault_screens.h"
#include "support/data_dir.h"
#include "support/file_cuts.h"
#include "support/flow_run.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;
// Runs a path on io; arm is called where the path's own operations begin (after the start-up).
using PathRun =
    std::function<void(const DataDir&, TestFileIo& io, const std::function<void()>& arm)>;

struct WritePath {
    const char* what;
    std::function<void(const DataDir&)> setUp;  // beyond the sample permit 1234 and its files
    PathRun run;
};

// One key of the main menu and all that it does, on the keys.
PathRun fromMainMenu(const std::string& keys) {
    return [keys](const DataDir& dir, TestFileIo& io, const std::function<void()>& arm) {
        ReplayOptions options;
        options.fileIo = &io;
        runFlow(
            dir, keys,
            [](Context& ctx) {
                try {
                    mainMenu(ctx);
                } catch (const Failure& failure) {
                    // As the program settles what no recovery routine does: its files closed,
                    // the generic error screen, then the main menu.
                    closeAllFiles(ctx.machine);
                    genericErrorScreen(ctx, failure, Step{0});
                }
            },
            [&](RunState&) { arm(); }, options);
    };
}

PathRun settingsProgram(const std::string& keys) {
    return [keys](const DataDir& dir, TestFileIo& io, const std::function<void()>& arm) {
        ReplayOptions options;
        options.fileIo = &io;
        options.program = "config";
        arm();
        replay(dir, keys, options);
    };
}

void exportProgram(const DataDir& dir, TestFileIo& io, const std::function<void()>& arm) {
    FileSystem files(io, dir.path(), DriveMap{});
    std::ostringstream out;
    std::ostringstream err;
    arm();
    try {
        exportCommand({"OUT.csv"}, files, out, err);
    } catch (const SimulatedCrash&) {
    }
}

void nothingMore(const DataDir&) {}

std::vector<WritePath> writePaths() {
    return {
        {"the save of a new permit", nothingMore, fromMainMenu(wholePermit() + "SN")},
        {"an edit", nothingMore, fromMainMenu("V1234<Enter>EF640000<Enter>Y")},
        {"a delete with the history",
         [](const DataDir& dir) { dir.write(historyName("01234"), quoted("01234121526*", "x")); },
         fromMainMenu("UD1234<Enter>YY")},
        {"an inspection call", nothingMore,
         fromMainMenu("IC1234<Enter><Enter>REAR DOOR<Enter>PYY")},
        {"a call scheduled", nothingMore,
         fromMainMenu("IC1234<Enter><Enter>REAR DOOR<Enter>S12-30-2026<Enter>YY")},
        {"the due pass",
         [](const DataDir& dir) {
             dir.write("INSPCALL.FIL", quoted("01234121826*", "EARLIER"));
             dir.write("schedule.fil", quoted("12-22-2026", "01234121526*", "DUE") +
                                           quoted("01-15-2027", "01234121626*", "LATER"));
         },
         fromMainMenu("I")},
        {"an inspection report closing the permit", nothingMore,
         fromMainMenu("IR0123412222610000201<Enter><Enter>YY")},
        {"the field forms emptying the call list",
         [](const DataDir& dir) {
             dir.write("INSPCALL.FIL",
                       quoted("01234121526*", "FIRST") + quoted("01234121626*", "SECOND"));
         },
         fromMainMenu("IPx")},
        {"a note", nothingMore, fromMainMenu("IN1234<Enter>CALLED THE OWNER<Enter>YY")},
        {"an inspector added", nothingMore, fromMainMenu("UADORA EVANS<Enter>Y")},
        {"the settings saved", nothingMore, settingsProgram("Ivillage of elm<Enter>SY")},
        {"the full search repairing a slot",
         [](const DataDir& dir) {
             // Permits 1000 to 1005, the slot of 1004 holding a copy of another permit.
             dir.write("BUILDING.DBF", "");
             for (std::int32_t n = 1000; n <= 1005; ++n) {
                 PermitRecord permit = samplePermit();
                 permit.permitNumber.set(n == 1004 ? "01007" : fiveDigits(n));
                 storeInSlot(dir, n - 999, permit);
             }
             dir.write("HINUM.SAV", "1005\r\n");
         },
         fromMainMenu("SFSAAAC")},
        {"kivaro61-export", nothingMore, exportProgram},
        {"the change log bringing back a deleted permit",
         [](const DataDir& dir) {
             dir.write(historyName("01234"), quoted("01234121526*", "x"));
             replay(dir, "UD1234<Enter>YY");
         },
         fromMainMenu("UL1234<Enter>xxNY")},
    };
}

// The files of the data directory that a change may touch: all but the journal and the lock
// file (the configuration is among them, for the settings program writes it).
// The settings name the data directory itself, which is another one in each run.
Files dataFilesOf(const DataDir& dir) {
    Files files = dir.contents();
    files.erase(std::string(kJournalFile));
    files.erase("KIVARO61.LCK");
    const std::string own = dosPath(dir.path());
    for (auto& [name, bytes] : files) {
        for (std::size_t at = bytes.find(own); at != std::string::npos; at = bytes.find(own, at)) {
            bytes.replace(at, own.size(), "<DATA>");
        }
    }
    return files;
}

// A terminal starting on the directory, and ending again: its start-up finishes the journal.
void restart(const DataDir& dir) {
    replay(dir, "");
}

void setUp(const DataDir& dir, const WritePath& path) {
    prepareInspections(dir);
    // The inspection menu's entry makes the call list and the schedule when they are missing, a
    // change of its own before the path's.
    dir.write("INSPCALL.FIL", "");
    dir.write("schedule.fil", "");
    path.setUp(dir);
    restart(dir);  // what the start-up itself settles belongs to the files before
}

struct FilesAndJournal {
    Files files;
    std::size_t entries = 0;  // in the journal after the restart
    std::size_t done = 0;     // of them with their done mark
};

FilesAndJournal outcomeOf(const DataDir& dir) {
    FilesAndJournal outcome{dataFilesOf(dir)};
    const JournalContents journal = journalOf(dir);
    outcome.entries = journal.entries.size();
    for (const auto& entry : journal.entries)
        if (entry.done) ++outcome.done;
    return outcome;
}

// Runs the path on dir, its n-th own operation cut (none for n = 0); the count of its own
// operations, or of those before the cut.
std::uint64_t runPath(const DataDir& dir, const WritePath& path, Cut cut, std::uint64_t n) {
    PosixFileIo host;
    TestFileIo io(host);
    std::uint64_t start = 0;
    try {
        path.run(dir, io, [&] {
            start = io.count();
            if (n > 0) armCut(io, cut, start + n);
        });
    } catch (const SimulatedCrash&) {
        ADD_FAILURE() << path.what << ": the stop came out of the run, at " << n;
    }
    return io.count() - start;
}

std::string differences(const Files& got, const Files& before, const Files& after) {
    std::string text;
    for (const auto& [name, bytes] : got) {
        const bool asBefore = before.contains(name) && before.at(name) == bytes;
        const bool asAfter = after.contains(name) && after.at(name) == bytes;
        if (!asBefore && !asAfter)
            text += "  " + name + " is as neither\n";
        else if (asBefore != asAfter)
            text += "  " + name + (asBefore ? " as before\n" : " as after\n");
    }
    for (const auto& [name, bytes] : before) {
        if (!got.contains(name)) text += "  " + name + " is missing\n";
    }
    return text;
}

// Which points of a path's count a cut is tried at: all of them, or a stretch of them.
struct Points {
    std::uint64_t from = 1;
    std::uint64_t through = 0;
};

bool everyPoint() {
    const char* setting = std::getenv("KIVARO61_CRASH_POINTS");
    return setting != nullptr && std::string(setting) == "all";
}

// A quarter of the path for each of the four cuts, moving on with the cut and the path, so
// that every operation of every path is cut in one way or another.
Points pointsOf(std::uint64_t count, std::size_t cut, std::size_t path) {
    if (everyPoint()) return {1, count};
    const std::uint64_t quarter = (count + 3) / 4;
    const std::uint64_t part = (cut + path) % 4;
    return {part * quarter + 1, std::min(count, (part + 1) * quarter)};
}

TEST(WritePathCrashes, EveryPathIsWholeOrNotAtAllWhereverItStops) {
    const std::vector<WritePath> paths = writePaths();
    std::uint64_t total = 0;
    for (std::size_t p = 0; p < paths.size(); ++p) {
        const WritePath& path = paths[p];
        DataDir first;
        setUp(first, path);
        const FilesAndJournal before = outcomeOf(first);
        const std::uint64_t count = runPath(first, path, Cut::Kill, 0);
        restart(first);
        const FilesAndJournal after = outcomeOf(first);
        ASSERT_FALSE(after.files == before.files) << path.what << " changed nothing";
        // One change: one entry more, done (the export is no change of the data and has none).
        ASSERT_LE(after.entries - before.entries, 1u) << path.what;
        ASSERT_EQ(after.done, after.entries) << path.what;

        std::uint64_t tried = 0;
        for (std::size_t c = 0; c < std::size(kCuts); ++c) {
            const Points points = pointsOf(count, c, p);
            for (std::uint64_t n = points.from; n <= points.through; ++n) {
                DataDir dir;
                setUp(dir, path);
                runPath(dir, path, kCuts[c].cut, n);
                ++tried;
                restart(dir);
                const FilesAndJournal got = outcomeOf(dir);
                const std::string where = std::string(path.what) + ", " + kCuts[c].name +
                                          " at operation " + std::to_string(n) + " of " +
                                          std::to_string(count);
                if (got.files == after.files) {
                    EXPECT_EQ(got.entries, after.entries) << where;
                    EXPECT_EQ(got.done, after.done) << where;
                } else {
                    EXPECT_TRUE(got.files == before.files)
                        << where << ": as neither before nor after\n"
                        << differences(got.files, before.files, after.files);
                    EXPECT_EQ(got.done, before.done)
                        << where << ": a done entry, the files as before";
                }
                EXPECT_EQ(got.done, got.entries) << where << ": an entry left unfinished";
            }
        }
        std::cout << path.what << ": " << tried << " points of " << count << " operations\n";
        total += tried;
    }
    std::cout << "points tried in all: " << total << (everyPoint() ? " (every point)\n" : "\n");
    RecordProperty("crash_points", static_cast<int>(total));
}

}  // namespace
}  // namespace kv::test
