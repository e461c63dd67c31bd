#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// One printing run prints at most this many forms; later calls wait for the next run.
inline constexpr std::size_t kFormsPerRun = 1000;

// Inspection menu P: tells how many calls there are and, unless the user quits (Q or Esc),
// prints one field inspection form per call, every line after margin, under the recovery of
// the inspection printouts. Once the forms have been handed to the printer the call list is
// replaced at once by the calls beyond the run's last form; a printout given up at a printer
// fault leaves the call list whole.
void printCallList(Context& ctx, std::string_view margin);

}  // namespace kv
