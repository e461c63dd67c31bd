#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/replay.h"
#include "app/replay/snapshot.h"
#include "support/data_dir.h"

namespace kv::test {

// What one run of the program on the test machine showed and did.
struct ReplayRun {
    std::vector<ScreenSnapshot> screens;
    std::vector<std::string> events;
    std::string printed;  // every byte that reached the printer, when it was captured
    // The files of the terminal's own folder, its work files, by name, as they stood at the last
    // snapshot taken while it ran: the folder goes when the program ends.
    std::map<std::string, std::string> workFiles;

    const ScreenSnapshot& last() const { return screens.back(); }
    bool hasWorkFile(std::string_view name) const { return workFiles.contains(std::string(name)); }
    // A work file's bytes; a failure of the test when there is none.
    std::string workFile(std::string_view name) const;
    const ScreenSnapshot& screen(std::size_t n) const { return screens.at(n - 1); }
    bool logged(std::string_view event) const;
};

// The folder of the work files of the only terminal on a test data directory, while it runs.
inline constexpr std::string_view kWorkFolder = "~T0001";

// Notes in run the files of the terminal's folder in dir, when the folder is there.
void noteWorkFiles(const DataDir& dir, ReplayRun& run);

// The test date of every run unless the options say otherwise.
inline constexpr Date kTestDate{12, 22, 2026};

// The options of a test run: the key script, kTestDate unless a date is given, and the printer
// captured in a fresh file beside the data directory unless a printer file or a printer setting
// is given.
ReplayOptions testOptions(const DataDir& dir, std::string_view keys, ReplayOptions options);
// Every byte the run's printer received; none when it was not captured.
std::string printedBytes(const ReplayOptions& options);

// Runs the program started in the data directory on the key script. The date is kTestDate and
// the printer is captured, unless options names its own. atSnapshot, when given, runs at each
// snapshot while the program waits, so a test can change the data directory meanwhile.
ReplayRun replay(const DataDir& dir, std::string_view keys, ReplayOptions options = {},
                 const std::function<void(const ScreenSnapshot&)>& atSnapshot = {});

}  // namespace kv::test
