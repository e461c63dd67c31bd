#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/lapsing_permits.h"
#include "runtime/context.h"

namespace kv {

// The permits about to lapse as the report found them.
struct LapsingList {
    const std::vector<LapsingPermit>& permits;  // oldest first
    std::int32_t days;                          // the days asked for
    std::string today;                          // mm-dd-yyyy
};

// The list on screen, nine permits to a page under the title and the column headings: M shows
// the next page, T the first again once the last is on view, P prints the whole list as one
// printout and shows the same page again, E leaves. The last page ends with the count and says
// that the list was written to LAPSING.CSV.
void showLapsingPages(Context& ctx, const LapsingList& list);

}  // namespace kv
