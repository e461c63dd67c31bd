#pragma once

#include <cstdint>
#include <functional>

#include "common/steps.h"
#include "records/permit_record.h"
#include "runtime/context.h"
#include "search/result_list.h"

namespace kv {

// The steps a search names its scan by, on the error screen.
struct ScanSteps {
    Step openPermitFile;
    Step readSlots;
};

// The scan of the searches that only read: the result list started afresh, then every slot
// from highSlot down to lowSlot (never below slot 1) read once, highest first, and each permit
// that matches written to the list as it is found. A scan run again after a fault lists its
// hits afresh.
void listMatchingPermits(Context& ctx, ResultList& results, std::int32_t highSlot,
                         std::int32_t lowSlot, ScanSteps steps,
                         const std::function<bool(const PermitRecord&)>& matches);

}  // namespace kv
