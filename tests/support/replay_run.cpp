#include "support/replay_run.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kv::test {

bool ReplayRun::logged(std::string_view event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

ReplayRun replay(const DataDir& dir, std::string_view keys, ReplayOptions options,
                 const std::function<void(const ScreenSnapshot&)>& atSnapshot) {
    options.keys = std::string(keys);
    if (!options.date) options.date = kTestDate;
    const bool capture = !options.printerFile;
    if (capture) {
        options.printerFile = dir.outside("printer.out");
        std::filesystem::remove(*options.printerFile);
    }
    ReplayRun run;
    run.events = runReplay(options, dir.path(),
                           [&](const ScreenSnapshot& snap) {
                               run.screens.push_back(snap);
                               if (atSnapshot) atSnapshot(snap);
                           });
    if (std::ifstream in{*options.printerFile, std::ios::binary}) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        run.printed = bytes.str();
    }
    return run;
}

}  // namespace kv::test
