#pragma once

#include <string_view>

#include "journal/redo_steps.h"
#include "platform/files.h"

namespace kv {

enum class StepOutcome {
    Done,         // the step changed the file
    AlreadyDone,  // the file was as the step leaves it
    Superseded,   // a later change has gone over it: the file is left as that change left it
};

// Does one step on the files of the data directory at dataPath (data drive + data path). The
// caller holds the locks of the step's entry. What the step changed, the directory's entries
// included, is on the disk when it returns.
StepOutcome runStep(FileSystem& files, std::string_view dataPath, const RedoStep& step);

}  // namespace kv
