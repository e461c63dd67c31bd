#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/snapshot.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/user_identity.h"

// The test machine as one call: the whole program run on a key script, with the screen kept in
// memory, a fixed date, the printer captured and everything else logged. kivaro61-replay is
// this call as a command; the tests call it directly.
namespace kv {

struct ReplayOptions {
    std::optional<Date> date;  // today's date for the whole run
    bool attrs = false;        // snapshots carry the colours
    std::optional<std::filesystem::path> screensFile;
    std::optional<std::filesystem::path> printerFile;  // every printed byte appended here
    int faultCode = 0;                                 // the printer reports this code ...
    int faultCount = 0;                                // ... at its first faultCount attempts
    std::optional<std::filesystem::path> logFile;
    std::string program;  // a companion program to run first ("config", "HELP"); empty: none
    std::string keys;     // the key script itself
    // The settings the real program takes from its environment, given here explicitly: the
    // replay's main fills them from its own environment, a test leaves them at their defaults.
    DriveMap drives;             // drive letters not mapped stand for the file system root
    std::string printerSetting;  // as KIVARO61_PRINTER; used when printerFile is not given
    // Who works at the machine, as the journal names the author of a change.
    UserIdentity user{"clerk", "test"};
    // The file operations of the run, a test's (to count, fail or stop them); none: the host's
    // own. A stop (SimulatedCrash) ends the run as the keys running out do.
    FileIo* fileIo = nullptr;
};

// The companion programs the replay can run, by the name kivaro61 starts them by.
inline constexpr std::string_view kCompanionPrograms[] = {"config", "HELP"};

// Reads the command line of kivaro61-replay (without the program name). KEYS names a file
// holding the script, "-" for standard input, or else is the script itself. Throws UsageError.
ReplayOptions parseReplayArguments(const std::vector<std::string>& args);
const char* replayUsage();

// Runs the program in startDirectory. Snapshots go to onSnapshot as they are taken; returns
// the event log. Throws UsageError for a bad key script, before anything runs.
std::vector<std::string> runReplay(const ReplayOptions& options,
                                   const std::filesystem::path& startDirectory,
                                   const std::function<void(const ScreenSnapshot&)>& onSnapshot);

}  // namespace kv
