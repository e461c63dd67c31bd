#pragma once

#include "runtime/context.h"

// The utilities that run other programs and wait for them. Each puts its recovery in force, which
// stays until the next main-loop entry: a shell or backup program that cannot start (code 5)
// returns to the main loop; anything else is handled as by the general routine.
namespace kv {

// The user's shell, interactive, in the data directory, on the terminal as it was before this
// program took it. Returns when the shell ends.
void dosPrompt(Context& ctx);

// The data directory's backup program with the arguments "*.*" and "a:/s", in the data
// directory. Returns when it ends, whatever it did.
void backUpDatabase(Context& ctx);

}  // namespace kv
