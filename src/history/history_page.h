#pragma once

#include <string_view>

#include "runtime/context.h"

namespace kv {

// Page 2 of a permit: the inspection history of the permit whose stored number is given, shown
// page by page, with P to print it. O returns to the screen that opened it (the permit view,
// a search result, the inspection request's list), which draws itself again. Meanwhile the
// recovery of the inspection history is in force: a missing history file is an empty history,
// and a missing history folder is created once as "inspect.fil" in the data directory.
void historyPage(Context& ctx, std::string_view storedPermitNumber);

}  // namespace kv
