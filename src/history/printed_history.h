#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_file.h"
#include "runtime/context.h"

// A permit's inspection history on paper: printed from page 2, and inside every field
// inspection form.
namespace kv {

// The entries of a history file; none at all when the permit has no history file.
using History = std::optional<std::vector<HistoryEntry>>;

// The entries as printed, every line beginning with margin: the entry number, the date and the
// text line or inspection line, their stored text and the inspectors' names made printable;
// "-----End of record-----" when there is no history file. Pure.
std::string printedHistoryEntries(const std::vector<std::string>& inspectors,
                                  std::string_view margin, const History& history);

// The whole printout: the opening strings, the "INSPECTION RECORD" heading with the stored
// permit number, the entries, the form feed and the closing string. Pure.
std::string printedHistory(const RunState& state, std::string_view storedPermitNumber,
                           std::string_view margin, const History& history);

// The permit's history file read for a printout. Runs under the recovery of the inspection
// printouts, which takes a missing file for a missing history.
History readHistoryForPrint(Context& ctx, std::int32_t permitNumber);

// Prints the history of the permit whose stored number is given, under the recovery of the
// inspection printouts. The screen is left as it was.
void printHistory(Context& ctx, std::string_view storedPermitNumber, std::string_view margin);

}  // namespace kv
