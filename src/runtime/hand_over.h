#pragma once

#include <string_view>

#include "common/steps.h"
#include "runtime/context.h"

namespace kv {

// Hands the machine over to the program of the data directory named program (the help or the
// settings program): this program ends for it. A program that is missing or cannot be run is a
// failure of step, before anything is given up.
[[noreturn]] void handOver(Context& ctx, std::string_view program, Step step);

}  // namespace kv
