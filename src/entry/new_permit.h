#pragma once

#include "runtime/context.h"

namespace kv {

// Where an entry of new permits begins.
enum class EntryStart {
    FullStart,  // main menu E: page 1, the permit file opened
    DoAnother,  // the do-another screen, as the main loop shows it for returnCode 3
};

// New permits, one after another: the five entry pages, the completion screen, the review with
// saving and printing, the do-another screen. F8 and F9 are armed throughout: F8 closes all
// files and returns to the main loop, F9 begins again with a full start. Leaves by returning to
// the main loop.
void newPermitEntry(Context& ctx, EntryStart start = EntryStart::FullStart);

}  // namespace kv
