#pragma once

#include <cstdint>
#include <vector>

#include "history/history_file.h"
#include "reports/report_ranges.h"
#include "runtime/context.h"

namespace kv {

// The inspection visits of a period, by kind. A visit with two purposes counts once for each
// kind, so the kinds can add up to more than the visits.
struct VisitCounts {
    std::int32_t visits = 0;
    std::int32_t site = 0;
    std::int32_t foundation = 0;
    std::int32_t framing = 0;
    std::int32_t final = 0;
    std::int32_t other = 0;
};

// Adds the inspection lines of one history file dated inside the period (mm-dd-yyyy with "-").
// Text lines, and keys that are not a whole data string, are passed over. Pure.
void countVisits(VisitCounts& counts, const std::vector<HistoryEntry>& entries,
                 const Period& period);

// Counts the visits recorded in the history files of a permit range over a period and shows
// them; they can be printed any number of times. Returns to the report menu, which then gives
// way to the main menu.
void inspectionActivityReport(Context& ctx);

}  // namespace kv
