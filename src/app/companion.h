#pragma once

#include <array>
#include <string_view>

#include "common/control_flow.h"

// The companion programs (settings, help) end by handing the terminal back to kivaro61, which
// starts afresh at its main menu.
namespace kv {

inline constexpr const char* kMainProgram = "kivaro61";

// The companion programs in the data directory, by the names kivaro61 starts them: main menu H,
// utilities C and utilities B.
inline constexpr std::array<std::string_view, 3> kInstalledCompanions = {"HELP", "config",
                                                                         "backup"};

inline ProgramEnd backToMainProgram() {
    return ProgramEnd{ProgramEnd::Kind::Handover, kMainProgram};
}

inline bool isBackToMainProgram(const ProgramEnd& end) {
    return end.kind == ProgramEnd::Kind::Handover && end.program == kMainProgram;
}

}  // namespace kv
