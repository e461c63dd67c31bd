#pragma once

#include "runtime/context.h"

namespace kv {

// The INSPECTION RECORD menu of the main menu's I key: the due pass, then the menu, drawn again
// after each choice. Returns on Q, for the main loop.
void inspectionMenu(Context& ctx);

}  // namespace kv
