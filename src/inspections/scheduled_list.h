#pragma once

#include "runtime/context.h"

namespace kv {

// Inspection menu S: the calls of schedule.fil by due date, each with its permit's owner and
// site and the call text, in pages (M more, T top, E exit). C cancels a call of the page shown,
// after a question: it leaves schedule.fil and the permit's history says so. P prints the whole
// list as one printout. The list is read again after each cancelling.
void scheduledInspections(Context& ctx);

}  // namespace kv
