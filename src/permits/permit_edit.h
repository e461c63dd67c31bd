#pragma once

#include "startup/context.h"

namespace kv {

// returnCode of an edit that changed nothing (A or Z): the caller reads the permit again.
inline constexpr int kEditChangedNothing = 1;

// Changes one item of the permit in the record buffer, chosen by its summary letter; writes
// nothing to the permit file. returnCode is 1 when nothing was changed (A or Z).
void editPermit(Context& ctx);

}  // namespace kv
