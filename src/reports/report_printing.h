#pragma once

#include <string_view>

#include "common/steps.h"
#include "startup/context.h"

namespace kv {

// The printer line width every report sets before it prints.
inline constexpr int kReportPrintWidth = 100;

// Sends a composed printout to the printer as one job, delivered as the step named.
void printAsOneJob(Context& ctx, Step deliver, std::string_view bytes);

// Hands the printout sent so far to the printer, delivered as the step named: the end of a
// report that sends its pieces as it composes them.
void deliverJob(Context& ctx, Step deliver);

}  // namespace kv
