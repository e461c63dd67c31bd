#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/lapsing_permits.h"
#include "runtime/run_state.h"

namespace kv {

// The list of permits about to lapse on paper, as one printout: the opening strings, the title
// and the day it was made under the heading strings, the column headings, two lines to a permit
// and twenty permits to a page (each later page starting with the column headings again), the
// count line, the form feed and the closing string. Every line but the empty ones begins with
// the left margin; stored text is made printable. Pure.
std::string lapsingPrintout(const RunState& state, const std::vector<LapsingPermit>& permits,
                            std::int32_t days, std::string_view today);

}  // namespace kv
