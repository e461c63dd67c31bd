#pragma once

#include "runtime/context.h"

namespace kv {

// The main menu's O key: tells where the plumbing, electrical and mechanical permits stand.
void otherPermitModulesScreen(Context& ctx);

}  // namespace kv
