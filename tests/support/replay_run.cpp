/*
 * Runs the program on a key script and gathers what it showed and did into a ReplayRun. replay()
 * completes the options with testOptions(), notes the screen and the work files at each snapshot,
 * and reads the captured printer output once the run has returned. The lookups on ReplayRun use
 * these copies, so they still answer after the terminal's folder is gone.
 */
#include "support/replay_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kv::test {

bool ReplayRun::logged(std::string_view event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

std::string ReplayRun::workFile(std::string_view name) const {
    const auto found = workFiles.find(std::string(name));
    if (found != workFiles.end()) return found->second;
    ADD_FAILURE() << "no work file " << name << " while the terminal ran";
    return {};
}

void noteWorkFiles(const DataDir& dir, ReplayRun& run) {
    const std::filesystem::path folder = dir.path() / kWorkFolder;
    if (!std::filesystem::is_directory(folder)) return;
    // Drops files that went since the last snapshot; with the folder missing, the return above
    // keeps the earlier copies instead.
    run.workFiles.clear();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path name = entry.path().lexically_relative(dir.path());
        run.workFiles[entry.path().lexically_relative(folder).string()] = dir.read(name.string());
    }
}

ReplayOptions testOptions(const DataDir& dir, std::string_view keys, ReplayOptions options) {
    options.keys = std::string(keys);
    if (!options.date) options.date = kTestDate;
    if (!options.printerFile && options.printerSetting.empty()) {
        options.printerFile = dir.outside("printer.out");
        // If this run prints nothing, a capture left by an earlier one would otherwise be read as
        // its output.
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
        // Noted before the callback, so what atSnapshot changes in the folder can show in
        // workFiles only from the next snapshot on.
        noteWorkFiles(dir, run);
        if (atSnapshot) atSnapshot(snap);
    });
    run.printed = printedBytes(options);
    return run;
}

}  // namespace kv::test
