#pragma once

#include "startup/context.h"

namespace kv {

// Main menu E: the five entry pages of a new permit, then its review. Leaves by returning to
// the main loop.
void newPermitEntry(Context& ctx);

}  // namespace kv
