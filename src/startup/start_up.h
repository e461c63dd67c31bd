#pragma once

#include "startup/context.h"

namespace kv {

// One entry into the main loop: resumes the screen that returnCode names, or runs the start-up
// steps and the main menu. Returning from it (or a ReturnToMainLoop) means: enter again.
void mainLoopEntry(Context& ctx);


}  // namespace kv
