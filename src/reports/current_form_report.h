#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// The files of the data directory the figures are written to: the five items, and the permits
// listed one by one. Each run keeps its period in the names, CENSUS-2026-11.CSV and
// CENSUSHV-2026-11.CSV for a month, CENSUS-2026.CSV and CENSUSHV-2026.CSV for a year, so that
// the figures of one period are not written over by those of the next; the period is also the
// first column of every row.
inline constexpr std::string_view kCurrentFormFile = "CENSUS";
inline constexpr std::string_view kCurrentFormListFile = "CENSUSHV";

// The name of one of the files for a period written YYYY-MM or YYYY.
std::string currentFormFileName(std::string_view file, std::string_view period);

// The report menu's figures for today's census survey of building permits: a month or a year,
// the value from which permits are listed one by one, the scan, then one screen with the
// figures a clerk types into the survey's form, which may be printed. Returns to the menu.
void currentFormReport(Context& ctx);

}  // namespace kv
