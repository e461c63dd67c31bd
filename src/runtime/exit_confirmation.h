#pragma once

#include "runtime/context.h"

namespace kv {

// "DO YOU REALLY WANT TO EXIT THIS PROGRAM ?": Y ends the program, N returns.
void exitConfirmation(Context& ctx);

}  // namespace kv
