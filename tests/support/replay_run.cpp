#include "support/replay_run.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kv::test {

bool ReplayRun::logged(std::string_view event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

ReplayOptions testOptions(const DataDir& dir, std::string_view keys, ReplayOptions options) {
    options.keys = std::string(keys);
    if (!options.date) options.date = kTestDate;
    if (!options.printerFile && options.printerSetting.empty()) {
        options.printerFile = dir.outside("printer.out");
        std::filesystem::remove(*options.printerFile);
    }
    return options;
}

std::string printedBytes(const ReplayOptions& options) {
    if (!options.printerFile) return {};
    std::ifstream in{*options.printerFile, std::ios::binary};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ReplayRun replay(const DataDir& dir, std::string_view keys, ReplayOptions options,
                 const std::function<void(const ScreenSnapshot&)>& atSnapshot) {
    options = testOptions(dir, keys, std::move(options));
    ReplayRun run;
    run.events = runReplay(options, dir.path(), [&](const ScreenSnapshot& snap) {
        run.screens.push_back(snap);
        if (atSnapshot) atSnapshot(snap);
    });
    run.printed = printedBytes(options);
    return run;
}

}  // namespace kv::test
