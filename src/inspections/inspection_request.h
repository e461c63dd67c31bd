#pragma once

#include "runtime/context.h"

namespace kv {

// Inspection menu C, "INSPECTION REQUEST": a caller's request for an inspection, one after
// another until the quit prompt's Y or Q at the permit number. The permit is found by its number
// or by the owner's name; the call, with an appointment phone and a comment, is posted to the
// call list and the permit's history at once or scheduled for a later day. Returns to the
// inspection menu; the name search's ways out (both names blank, no hit, M) return to the main
// loop.
void inspectionRequest(Context& ctx);

}  // namespace kv
