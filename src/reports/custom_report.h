#pragma once

#include "runtime/context.h"

namespace kv {

// The custom report: the permits chosen with the full search, from its number range on, each
// described in a short block, six to a page, then a page with the conditions of the search.
// Returns to the report menu, which then gives way to the main menu; so does quitting the search.
void customReport(Context& ctx);

}  // namespace kv
