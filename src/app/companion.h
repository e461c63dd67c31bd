#pragma once

#include "common/control_flow.h"

// The companion programs (settings, help) end by handing the terminal back to kivaro61, which
// starts afresh at its main menu.
namespace kv {

inline constexpr const char* kMainProgram = "kivaro61";

inline ProgramEnd backToMainProgram() {
    return ProgramEnd{ProgramEnd::Kind::Handover, kMainProgram};
}

inline bool isBackToMainProgram(const ProgramEnd& end) {
    return end.kind == ProgramEnd::Kind::Handover && end.program == kMainProgram;
}

}  // namespace kv
