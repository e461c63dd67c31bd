/*
 * Runs one read-only pass down the permit file, each stage inside a recovery step, and gathers the
 * permits that pass the caller's test in the result list.
 */
#include "search/matching_scan.h"

#include <algorithm>

#include "records/permit_file.h"

namespace kv {

void listMatchingPermits(Context& ctx, ResultList& results, std::int32_t highSlot,
                         std::int32_t lowSlot, ScanSteps steps,
                         const std::function<bool(const PermitRecord&)>& matches) {
    ctx.recovery.run(Step::SearchOpenResults, [&] { results.start(); });
    PermitFile file(ctx.files(), ctx.state.dataFile(kPermitFile));
    ctx.recovery.run(steps.openPermitFile, [&] { file.open(); });
    // The list has been started by now, so without a slot to read it holds no hits.
    if (highSlot < 1) return;
    ctx.recovery.run(steps.readSlots, [&] {
        // Started again inside the step: a repeated run would otherwise add its hits after those
        // of the broken one.
        results.start();
        file.scanDown(
            highSlot, std::max(lowSlot, 1),
            [&](std::int32_t, const PermitRecord& permit) { return matches(permit); },
            [&](std::int32_t, const PermitRecord& permit) {
                ctx.recovery.run(Step::SearchWriteResult, [&] { results.add(permit); });
                return true;
            });
    });
    ctx.recovery.run(Step::SearchWriteResult, [&] { results.finish(); });
}

}  // namespace kv
