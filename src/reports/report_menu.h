#pragma once

#include "runtime/context.h"

namespace kv {

// The entry to the reports. The summary, the census report and the reports of our own come back
// to the menu; the custom report, the inspection activity report and Q leave it for the main
// menu.
void reportMenu(Context& ctx);

}  // namespace kv
