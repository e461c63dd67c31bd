// kivaro61-replay: the whole program on the test machine, driven by a key script.

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/replay/key_script.h"
#include "app/replay/replay.h"

// Parses the arguments, adds what comes from the environment, runs the replay and writes its
// output. Returns 0 after a completed run, 2 for a usage error and 1 for other failures. The usage
// text follows only errors in the arguments; a bad key script shows up later, inside runReplay,
// and gets just its message.
int main(int argc, char** argv) {
    using namespace kv;
    ReplayOptions options;
    try {
        options = parseReplayArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "kivaro61-replay: " << error.what() << "\n" << replayUsage();
        return 2;
    }
    // As the real program, the replay takes its drive map and printer from the environment.
    options.drives = DriveMap::fromEnvironment();
    // std::getenv gives null for an unset variable, which must not be assigned to a std::string;
    // the setting then stays empty.
    if (const char* printer = std::getenv("KIVARO61_PRINTER")) options.printerSetting = printer;
    options.user = currentUser();
    try {
        std::ofstream screensFile;
        if (options.screensFile) {
            screensFile.open(*options.screensFile, std::ios::binary | std::ios::trunc);
            if (!screensFile)
                throw std::runtime_error("cannot write " + options.screensFile->string());
        }
        std::ostream& screens = options.screensFile ? screensFile : std::cout;
        const auto events = runReplay(options, std::filesystem::current_path(),
                                      [&](const ScreenSnapshot& snapshot) {
                                          screens << snapshot.format(options.attrs);
                                          // Flushed each time, so the screens taken so far are out
                                          // even if the run fails later.
                                          screens.flush();
                                      });
        // Comes after the run, so a run that throws writes no log.
        if (options.logFile) {
            std::ofstream log(*options.logFile, std::ios::binary | std::ios::trunc);
            for (const std::string& event : events) log << event << "\n";
            // A failed open is caught here too, since the stream stays failed through the loop.
            if (!log) throw std::runtime_error("cannot write " + options.logFile->string());
        }
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "kivaro61-replay: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kivaro61-replay: " << error.what() << "\n";
        return 1;
    }
}
