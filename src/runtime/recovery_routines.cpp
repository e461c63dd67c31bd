#include "runtime/recovery_routines.h"

#include "common/palette.h"
#include "platform/failure.h"
#include "records/inspection_files.h"
#include "runtime/fault_screens.h"

namespace kv {
namespace {

Outcome generalFileNotFound(Context& ctx, const Failure& failure, Step step) {
    switch (step) {
        case Step::ReadHighestNumber:  // nothing saved yet: the permits on file say what was
        case Step::DoAnotherReadHighestNumber:
        case Step::DeleteTemporaryFiles:
        case Step::DeleteWorkFiles:
        case Step::DeleteReplaceLeftovers:
        case Step::LapsingReadHistory:  // a permit with no history had no inspection
            return Outcome::next();
        case Step::DueReadSchedule:  // no call was ever scheduled
            ctx.files().touch(ctx.state.dataFile(kScheduleFile));
            return Outcome::repeat();
        default:
            return genericErrorScreen(ctx, failure, step);
    }
}

}  // namespace

RecoveryRoutine generalRoutine(Context& ctx) {
    return [&ctx](const Failure& failure, Step step) {
        if (step == Step::RewriteHighestNumber) {
            // The number in the run state is right, and HINUM.SAV is raised again at the next
            // save or start-up: a full disk does not keep the menu from the clerk.
            genericErrorScreen(ctx, failure, step);
            return Outcome::next();
        }
        switch (failure.code) {
            case failure::kFileNotFound:
                return generalFileNotFound(ctx, failure, step);
            case failure::kPathNotFound:
                // Without a history folder no permit has a history file.
                if (step == Step::LapsingReadHistory) return Outcome::next();
                return genericErrorScreen(ctx, failure, step);
            case failure::kDeviceFault:
            case failure::kOutOfPaper:
            case failure::kNotReady:
                paintPage(ctx.screen(), Role::Prompt);
                return printerFaultScreen(ctx, kDeviceFault);
            default:
                return genericErrorScreen(ctx, failure, step);
        }
    };
}

RecoveryRoutine startUpRoutine(Context& ctx) {
    return [&ctx, general = generalRoutine(ctx)](const Failure& failure, Step step) {
        if (failure.code == failure::kFileNotFound) missingConfigurationScreen(ctx);
        return general(failure, step);
    };
}

}  // namespace kv
