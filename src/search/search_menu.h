#pragma once

#include "runtime/context.h"

namespace kv {

// Main menu S, and the main loop's resume for returnCode 4: the choice of the name search, the
// full search or the address search, their result list, and a new search after S on the list.
// Leaves only by returning to the main loop (or by the full search's restart of the program).
[[noreturn]] void searchMenu(Context& ctx);

}  // namespace kv
