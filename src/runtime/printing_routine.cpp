/*
 * Gives printer faults a screen that can repeat the step, and other failures the generic one.
 */
#include "runtime/printing_routine.h"

#include "common/palette.h"
#include "platform/failure.h"
#include "runtime/fault_screens.h"

namespace kv {

RecoveryRoutine printingRoutine(Context& ctx) {
    // Holds ctx by reference, so the context must outlive the routine.
    return [&ctx](const Failure& failure, Step step) {
        switch (failure.code) {
            case failure::kDeviceFault:
                // printerFaultScreen clears in the colours in effect, so they are set first.
                paintPage(ctx.screen(), Role::Prompt);
                return printerFaultScreen(ctx, kDeviceFault);
            case failure::kOutOfPaper:
                paintPage(ctx.screen(), Role::Prompt);
                return printerFaultScreen(ctx, kOutOfPaper);
            default:
                return genericErrorScreen(ctx, failure, step);
        }
    };
}

}  // namespace kv
