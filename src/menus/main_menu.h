#pragma once

#include "runtime/context.h"

namespace kv {

enum class MenuExit {
    EnterMainLoop,       // the main loop runs its entry again
    EnterDataDirectory,  // start-up goes on from changing into the data directory
};

// Draws the main menu and carries out one key.
MenuExit mainMenu(Context& ctx);

}  // namespace kv
