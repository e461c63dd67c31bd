#pragma once

#include "reports/census_tally.h"
#include "reports/report_ranges.h"
#include "runtime/context.h"

namespace kv {

// The one-page summary of building permit activity: the census lines of both ownerships added
// up in plain-language categories, with the permit count, valuation and fees.
void printActivitySummary(Context& ctx, const CensusTally& tally, const Period& period);

}  // namespace kv
