/*
 * Reads the settings a program starts with, finds the highest permit number in use and words
 * failures for the user. readStartSettings comes first, as the run state it returns gives
 * highestPermitIssued its file name and record base.
 */
#include "app/start_settings.h"

#include <algorithm>

#include "records/highest_number_file.h"
#include "runtime/configuration.h"

namespace kv {

std::optional<RunState> readStartSettings(const FileSystem& files, std::string_view program,
                                          std::ostream& err) {
    const auto config = parseConfiguration(files.readAll(kConfigurationFile));
    if (!config) {
        err << program << ": " << kConfigurationFile << " cannot be read as settings\n";
        return std::nullopt;
    }
    RunState state;
    state.config = *config;
    // A slot plus the base is its permit number: with a first permit of 1001 the base is 1000, and
    // slot 1 belongs to 1001.
    state.recordBase = config->firstPermitNumber - 1;
    return state;
}

std::int32_t highestPermitIssued(const FileSystem& files, const RunState& state,
                                 const PermitFile& permits) {
    // Without a usable saved number this stays at the base, and the permit file decides.
    std::int32_t highest = state.recordBase;
    if (files.exists(state.dataFile(kHighestNumberFile))) {
        highest =
            parseHighestNumber(files.readAll(state.dataFile(kHighestNumberFile)), state.recordBase)
                .value_or(state.recordBase);
    }
    return std::max(highest, highestPermitOnFile(permits, state.recordBase));
}

std::string failureText(std::string_view doing, const Failure& failure) {
    const std::string_view cause = failure::sentence(failure.code);
    // A code that has no sentence reads as "failure", with its number still shown.
    return "cannot " + std::string(doing) + ": " + std::string(cause.empty() ? "failure" : cause) +
           " (code " + std::to_string(failure.code) + ")";
}

}  // namespace kv
