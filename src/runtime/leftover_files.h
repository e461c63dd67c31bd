#pragma once

#include "runtime/context.h"

namespace kv {

// Removes from the data directory what a replace cut short left there ("~HINUM.SAV.new"): never
// the only copy of anything, but perhaps the file another terminal is replacing at this moment.
// So a leftover of a file replaced under a lock is removed while that lock is held here, and left
// when another terminal holds it; one of a file without a lock only when no other terminal runs.
// Pre: the terminal has joined the data directory.
void removeReplaceLeftovers(Context& ctx);

}  // namespace kv
