#pragma once

#include "runtime/context.h"

namespace kv {

// Moves every scheduled call that has come due (due today or earlier, and not before 1995)
// from schedule.fil to the end of the call list, as a line of key and text; the others stay in
// schedule.fil in their order, and so does a line too damaged to be moved. A missing schedule
// file is created empty. The moved calls are appended to the call list, and flushed, before
// schedule.fil is replaced at once by the calls that stay, so that a crash or a power loss at
// any point loses no call (at worst a call moved just before it is moved again).
void duePass(Context& ctx);

}  // namespace kv
