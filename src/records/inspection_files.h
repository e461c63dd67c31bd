#pragma once

#include <string_view>

// The text files of the inspections in the data directory. Names are matched without regard to
// letter case; a file that is missing is created with the name as written here.
namespace kv {

// The calls not yet sent out: one quoted-comma line of key and call text per call.
inline constexpr std::string_view kCallListFile = "INSPCALL.FIL";
// The calls kept for a later day: due date, key and call text per line.
inline constexpr std::string_view kScheduleFile = "schedule.fil";
// The folder that page 2 creates when the history files' folder is missing.
inline constexpr std::string_view kHistoryFolder = "inspect.fil";

}  // namespace kv
