#pragma once

#include "records/permit_file.h"
#include "reports/census_tally.h"
#include "reports/report_ranges.h"
#include "runtime/context.h"

namespace kv {

// The census report: eight pages that follow the lines of the census form, every block printed
// even when all its figures are 0, then section VI, one page for every permit of the high-value
// work file (read from the permit file) in the order of the file, or a single page saying there
// is none.
void printCensusReport(Context& ctx, const CensusTally& tally, const Period& period,
                       PermitFile& permits);

}  // namespace kv
