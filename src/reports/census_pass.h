#pragma once

#include "runtime/context.h"

namespace kv {

enum class CensusMode {
    Summary,       // the summary of building permit activity
    CensusReport,  // the census report, after its introduction
};

// The pass behind both reports: asks for the period and the permit range, counts and sorts into
// the census lines every permit of the range issued in the period, prints the report of the
// mode, offers the permit-number listing and removes its work files. Returns to its caller
// (the report menu) when done or when the user declines.
void censusPass(Context& ctx, CensusMode mode);

}  // namespace kv
