#pragma once

#include "startup/context.h"

namespace kv {

// The start-up steps: the inspector list, the configuration and the printer resource file read
// into the run state, the data directory entered, leftover temporary files deleted, the
// highest permit number read. The general recovery routine is in force afterwards.
void startUp(Context& ctx);

// One entry into the main loop: resumes the screen that returnCode names, or runs the start-up
// steps and the main menu. Returning from it (or a ReturnToMainLoop) means: enter again.
void mainLoopEntry(Context& ctx);

}  // namespace kv
