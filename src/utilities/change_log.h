#pragma once

#include "runtime/context.h"

namespace kv {

// The utilities' CHANGE LOG: asks for a permit number as the permit view does, shows the
// permit's changes from the journal newest first in the text viewer, offers to print them, and
// offers to bring a deleted permit back when its slot is still free. Q returns to the utilities
// menu.
void changeLog(Context& ctx);

}  // namespace kv
