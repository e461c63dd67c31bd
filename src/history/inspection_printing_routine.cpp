/*
 * Builds the handler that turns a failure, and the step it struck, into an Outcome. Printer faults
 * go to the fault screen, an absent call list or history does not stop the printout, and the rest
 * falls to the generic error screen.
 */
#include "history/inspection_printing_routine.h"

#include "platform/failure.h"
#include "records/inspection_files.h"
#include "runtime/fault_screens.h"

namespace kv {

RecoveryRoutine inspectionPrintingRoutine(Context& ctx) {
    return [&ctx](const Failure& failure, Step step) {
        switch (failure.code) {
            case failure::kOutOfPaper:
            case failure::kNotReady:
                return printerFaultScreen(ctx, kDeviceFault);
            case failure::kFileNotFound:
                if (step == Step::FormsReadCalls) {
                    // Repeating only helps once the file exists; without the touch the same read
                    // would fail again.
                    ctx.files().touch(ctx.state.dataFile(kCallListFile));
                    return Outcome::repeat();
                }
                if (step == Step::HistoryPrintRead) return Outcome::next();
                return genericErrorScreen(ctx, failure, step);
            case failure::kPathNotFound:
                // No history folder yet: no permit has a history file.
                if (step == Step::HistoryPrintRead) return Outcome::next();
                return genericErrorScreen(ctx, failure, step);
            default:
                return genericErrorScreen(ctx, failure, step);
        }
    };
}

}  // namespace kv
