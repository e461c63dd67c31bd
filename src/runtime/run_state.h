#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/permit_record.h"
#include "runtime/configuration.h"

namespace kv {

inline constexpr int kPrinterLineCount = 20;

// The values that live for the whole run and survive every return to the main loop.
// Everything else belongs to one screen flow.
struct RunState {
    Configuration config;
    std::int32_t recordBase = 0;                                    // firstPermitNumber - 1
    std::int32_t highestPermitNumber = 0;                           // from HINUM.SAV
    std::array<std::string, kPrinterLineCount + 1> printerLines{};  // 1..20; [0] unused
    std::string leftMargin;                                         // leftMarginWidth blanks
    std::vector<std::string> inspectors;  // inspector n is inspectors[n - 1]
    int returnCode = 0;                   // where the main loop resumes (2, 3, 4)
    PermitRecord record;                  // the permit last read or built
    // The full search's output choice: the custom report's search prints the hits as well when
    // the last full search of the run chose the printer.
    bool printSearchResults = false;
    // With returnCode 2: the slot the permit in the record buffer was read from, so that the
    // permit view resumed by the main loop goes on with that slot, whatever number the record
    // holds; 0 when the flow that set the code read the slot of the record's own number.
    std::int32_t resumeSlot = 0;
    // This terminal's folder of the data directory ("~T0003"), for its work files; set when the
    // start-up joins the directory.
    std::string terminalFolder;

    std::int32_t firstPermitNumber() const { return config.firstPermitNumber; }
    // A number from firstPermitNumber through highestPermitNumber: one that can have been issued.
    bool inPermitRange(double number) const {
        return number >= firstPermitNumber() && number <= highestPermitNumber;
    }
    // Data drive + data path + name: the DOS name of a file of the data directory.
    std::string dataFile(std::string_view name) const;
    // Data drive + data path + historyPrefix + the permit number as five digits: the permit's
    // inspection history file.
    std::string historyFile(std::int32_t permitNumber) const;
    // The same file's name within the data directory: historyPrefix and the five digits.
    std::string historyName(std::int32_t permitNumber) const;
    // Data drive + data path + the terminal's folder + name: a work file, which only this run
    // reads back.
    std::string workFile(std::string_view name) const;
    const std::string& printerLine(int n) const;
};

}  // namespace kv
