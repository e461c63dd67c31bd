#pragma once

#include <string_view>

#include "runtime/context.h"

namespace kv {

// The file of the data directory the list of permits about to lapse is written to, beside the
// export's PERMITS.CSV.
inline constexpr std::string_view kLapsingFile = "LAPSING.CSV";

// Report menu E: asks for the days a permit may go without an inspection (180 offered), then
// scans every permit from the highest down, reading the history file of each open one once,
// writes LAPSING.CSV (replaced whole) and shows the permits about to lapse, oldest first, a
// page at a time; P prints them all as one printout. Returns to the report menu.
void lapsingReport(Context& ctx);

}  // namespace kv
