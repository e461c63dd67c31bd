#pragma once

#include "runtime/context.h"

namespace kv {

// The UTILITIES menu of the main menu's U key. Returns on Q, for the main loop; the settings
// program (C) and a yes to the delete dialog's quit question leave it otherwise.
void utilitiesMenu(Context& ctx);

}  // namespace kv
