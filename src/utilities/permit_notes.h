#pragma once

#include "runtime/context.h"

namespace kv {

// WRITE NOTE ON PERMIT: a permit number of the permit range, a line of text, and when the user
// says so the text appended, dated, to the permit's inspection history file. Note after note
// until the quit question's yes, Q or an empty permit number; returns to the inspection menu.
// The permit file is not read: a number in range is enough.
void writeNote(Context& ctx);

}  // namespace kv
