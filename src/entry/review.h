#pragma once

#include "runtime/context.h"

namespace kv {

// The review page of the new permit in the record buffer: S saves it and asks the print
// question, E edits an item and shows the page again, D discards it. Returns when the
// do-another screen is to follow.
void reviewPermit(Context& ctx);

// The do-another screen: returns on D, with the highest permit number read again from
// HINUM.SAV, for the next permit to be entered; M closes all files and returns to the main
// loop.
void doAnotherChoice(Context& ctx);

// The do-another screen at the end of an entry: D starts the next permit, M the main menu.
// The main loop also shows it for returnCode 3.
void doAnotherScreen(Context& ctx);

}  // namespace kv
