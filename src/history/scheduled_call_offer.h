#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// After a permit's status was stored: when it became 2 (closed) or 3 (certificate of occupancy
// issued) and schedule.fil still holds calls for the permit, asks in a title box whether to
// cancel them; Y cancels each (cancelScheduledCalls), as a change of its own made right after the
// status change. True when the question was shown, so that the caller draws its screen again.
bool offerToCancelScheduledCalls(Context& ctx, std::int32_t permit, std::string_view statusBefore,
                                 std::string_view statusAfter);

}  // namespace kv
