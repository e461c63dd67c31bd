#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/steps.h"
#include "journal/change.h"
#include "runtime/context.h"

namespace kv {

// What a change is, for its journal entry, and the locks it is made under.
struct ChangeOf {
    std::string action;                  // "edit", "call", ...
    std::optional<std::int32_t> permit;  // none for a change of no one permit
    std::vector<NamedLock> locks;
};

// Notes the steps of a change, from what the files hold under its locks; false when they show
// nothing to change.
using ChangeNotes = std::function<bool(Change&)>;

// Makes one change of the data directory as step, under the recovery routine in force: its
// locks taken (what the journal holds unfinished for them finished first), its steps noted by
// notes, its entry written, the steps done and marked done, its locks given up. True when it
// was made; false when notes found nothing to change, and nothing was written.
//
// A failure goes to the routine in force. A repeat starts the change afresh as long as its entry
// is not written, and from then on finishes it: a change is never made twice. A change left
// (for the main loop) after its entry was written is the journal's to finish.
bool makeChange(Context& ctx, Step step, const ChangeOf& change, const ChangeNotes& notes);

}  // namespace kv
