/*
 * Builds the routines that decide what follows a failed step of a report: run it again or go on
 * after it. Both switch on the failure code and differ only in how they treat a missing file. The
 * routine returned holds the context by reference, so the context must outlive it.
 */
#include "reports/report_recovery.h"

#include "platform/failure.h"
#include "reports/census_work_files.h"
#include "runtime/fault_screens.h"

namespace kv {
namespace {

Outcome censusFileNotFound(Context& ctx, Step step) {
    switch (step) {
        case Step::CensusReadHighValues:
            // The file has to exist before the step is repeated, or the repeat would fail in the
            // same way.
            ctx.files().touch(ctx.state.workFile(kHighValueFile));
            return Outcome::repeat();
        case Step::ListingReadNumbers:
            ctx.files().touch(ctx.state.workFile(kListingFile));
            return Outcome::repeat();
        case Step::CensusDeleteWorkFiles:
            // A repeat would look for the missing file again, so the step counts as done.
            return Outcome::next();
        default:
            // Every other step opens or creates what it reads afresh when it runs again.
            return Outcome::repeat();
    }
}

}  // namespace

RecoveryRoutine censusRoutine(Context& ctx) {
    return [&ctx](const Failure& failure, Step step) {
        switch (failure.code) {
            case failure::kFileNotFound:
                return censusFileNotFound(ctx, step);
            case failure::kDeviceFault:
                return printerFaultScreen(ctx, kDeviceFault);
            default:
                return genericErrorScreen(ctx, failure, step);
        }
    };
}

RecoveryRoutine inspectionActivityRoutine(Context& ctx) {
    return [&ctx](const Failure& failure, Step step) {
        switch (failure.code) {
            case failure::kFileNotFound:
                // The report goes on as if the step had succeeded, so this code is what tells the
                // scan that no history was read.
                ctx.state.returnCode = 1;
                return Outcome::next();
            case failure::kDeviceFault:
                return printerFaultScreen(ctx, kDeviceFault);
            default:
                return genericErrorScreen(ctx, failure, step);
        }
    };
}

}  // namespace kv
