#pragma once

#include <string_view>

#include "runtime/context.h"

namespace kv {

// The files of the data directory the figures are written to: the five items, and the permits
// listed one by one.
inline constexpr std::string_view kCurrentFormFile = "CENSUS.CSV";
inline constexpr std::string_view kCurrentFormListFile = "CENSUSHV.CSV";

// The report menu's figures for today's census survey of building permits: a month or a year,
// the value from which permits are listed one by one, the scan, then one screen with the
// figures a clerk types into the survey's form, which may be printed. Returns to the menu.
void currentFormReport(Context& ctx);

}  // namespace kv
