#pragma once

#include "runtime/context.h"

namespace kv {

// Inspection menu V: the calls of the call list, page by page, without changing it. A missing
// call list is created empty first.
void viewCallList(Context& ctx);

}  // namespace kv
