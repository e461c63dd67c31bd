#pragma once

#include <string_view>

#include "runtime/context.h"

namespace kv {

// The file of the data directory the report menu's export writes.
inline constexpr std::string_view kPermitExportFile = "PERMITS.CSV";

// The report menu's export: the period (as the inspection activity report takes it) and the
// permit range, then every permit issued in them written to PERMITS.CSV in the data
// directory, which is replaced whole. Returns to the report menu.
void exportReport(Context& ctx);

}  // namespace kv
