#pragma once

#include "runtime/context.h"

namespace kv {

// Moves every scheduled call that has come due (due today or earlier, and not before 1995)
// from schedule.fil to the end of the call list, as a line of key and text; the others stay in
// schedule.fil in their order, and so does a line too damaged to be moved. A missing schedule
// file is created empty. The calls are moved by one change of both files, so that a crash or a
// power loss at any point leaves each call in one of them, once; and under the locks of both,
// so that of the terminals entering the inspection menu the first moves them and the others
// find nothing due.
void duePass(Context& ctx);

}  // namespace kv
