#pragma once

#include <string_view>

// The temporary files of one census pass, in the terminal's folder; deleted when the pass ends.
namespace kv {

// The record number of every counted permit valued 500,000 or more, in scan order.
inline constexpr std::string_view kHighValueFile = "~hival.tmp";
// Every counted permit's number and the line it is listed under, in scan order.
inline constexpr std::string_view kListingFile = "~dump.tmp";

}  // namespace kv
