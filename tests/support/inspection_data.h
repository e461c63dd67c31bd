#pragma once

#include <string>
#include <string_view>

#include "support/data_dir.h"

// Inspection files of a test data directory, written out by hand in their stored forms.
namespace kv::test {

// One quoted-comma line of two or three fields, ended by CR LF.
std::string quoted(std::string_view first, std::string_view second);
std::string quoted(std::string_view first, std::string_view second, std::string_view third);

// INSPECTR.LST with the three inspectors 1 ANNA BELL, 2 BOB CHEN and 3 CARLA DIAZ.
inline constexpr std::string_view kThirdInspector = "CARLA DIAZ";
void writeInspectors(const DataDir& dir);

// The history folder "inspect.fil" of the default configuration.
void makeHistoryFolder(const DataDir& dir);
// The history file of a permit, named by its five digits, in that folder.
std::string historyName(std::string_view fiveDigits);

// Permit 1234 (the sample) on file, HINUM.SAV at 1234, the inspectors and the history folder.
void prepareInspections(const DataDir& dir);

}  // namespace kv::test
