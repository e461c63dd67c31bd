#include "runtime/printing_routine.h"

#include "platform/failure.h"
#include "runtime/fault_screens.h"

namespace kv {

RecoveryRoutine printingRoutine(Context& ctx) {
    return [&ctx](const Failure& failure, Step step) {
        switch (failure.code) {
            case failure::kDeviceFault:
                ctx.screen().color(4, 7, 1);
                return printerFaultScreen(ctx, kDeviceFault);
            case failure::kOutOfPaper:
                ctx.screen().color(4, 7, 1);
                return printerFaultScreen(ctx, kOutOfPaper);
            default:
                return genericErrorScreen(ctx, failure, step);
        }
    };
}

}  // namespace kv
