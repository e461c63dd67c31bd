#pragma once

#include "runtime/context.h"

namespace kv {

// Main menu V: asks for a permit number and shows the permit with its key line.
void permitView(Context& ctx);

// The permit in the record buffer shown again with its key line: the main loop's resume for
// returnCode 2 (after a printout abandoned from the view).
void showPermit(Context& ctx);

}  // namespace kv
