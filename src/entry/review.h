#pragma once

#include <cstdint>

#include "startup/context.h"

namespace kv {

// The do-another screen at the end of an entry: D starts the next permit, M the main menu.
// The main loop also shows it for returnCode 3.
void doAnotherScreen(Context& ctx);

}  // namespace kv
