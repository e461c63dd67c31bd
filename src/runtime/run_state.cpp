/*
 * Builds the names of data files by plain concatenation on top of dataFile; no separator is added,
 * so a non-empty data path has to end in its own backslash.
 */
#include "runtime/run_state.h"

#include "common/permit_numbers.h"

namespace kv {

std::string RunState::dataFile(std::string_view name) const {
    return config.dataDrive + config.dataPath + std::string(name);
}

std::string RunState::historyFile(std::int32_t permitNumber) const {
    return dataFile(historyName(permitNumber));
}

std::string RunState::historyName(std::int32_t permitNumber) const {
    return config.historyPrefix + fiveDigits(permitNumber);
}

std::string RunState::workFile(std::string_view name) const {
    return dataFile(terminalFolder + "\\" + std::string(name));
}

const std::string& RunState::printerLine(int n) const {
    static const std::string kNone;
    // The empty line is static, so the returned reference stays valid.
    if (n < 1 || n > kPrinterLineCount) return kNone;
    return printerLines[static_cast<std::size_t>(n)];
}

}  // namespace kv
