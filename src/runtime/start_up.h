#pragma once

#include <string>
#include <string_view>

#include "common/steps.h"
#include "runtime/context.h"

namespace kv {

// The inspector list of the data directory, read at every start-up.
inline constexpr std::string_view kInspectorList = "inspectr.lst";

// The start-up steps: the inspector list, the configuration and the printer resource file read
// into the run state, the data directory entered and joined, leftover temporary files deleted
// (the directory's, this terminal's and those of terminals that ended), the journal's unfinished
// changes finished, the highest permit number read (and HINUM.SAV put right). A directory the
// program must write in that is not there or may not be written ends the program with a screen that
// names it. The general recovery routine is in force afterwards.
void startUp(Context& ctx);

// The steps that also follow the other-permit-modules screen: into the data directory, the
// general recovery in force, leftover temporary files deleted, the journal recovered, the
// highest permit number read.
void prepareDataDirectory(Context& ctx);

// Changes to data drive + data path without its trailing backslash, taken from the root of the
// drive, as step, and joins the directory as one of its terminals (its presence and folder).
// A data directory that is not there or may not be written ends the program with its screen.
void enterDataDirectory(Context& ctx, Step step);

}  // namespace kv
