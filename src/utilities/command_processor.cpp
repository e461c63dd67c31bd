/*
 * Hands the terminal to another program after closing this program's files, and waits for it under
 * a recovery step. Both entry points install the same recovery routine first, so that it is in
 * force when the program is started.
 */
#include "utilities/command_processor.h"

#include <string>

#include "common/palette.h"
#include "platform/failure.h"
#include "runtime/recovery_routines.h"
#include "runtime/start_up.h"

namespace kv {
namespace {

RecoveryRoutine commandProcessorRoutine(Context& ctx) {
    // The general routine is built once and held by value, so the returned routine keeps its own
    // copy.
    return [general = generalRoutine(ctx)](const Failure& failure, Step step) {
        if (failure.code == failure::kCommandProcessor) return Outcome::mainLoop();
        return general(failure, step);
    };
}

}  // namespace

void dosPrompt(Context& ctx) {
    ctx.recovery.putInForce(commandProcessorRoutine(ctx));
    paint(ctx.screen(), Role::Plain);
    ctx.screen().cls();
    closeAllFiles(ctx.machine);
    ctx.recovery.run(Step::RunShell,
                     [&] { ctx.processes().runShell(ctx.files().currentDirectory()); });
    // Into the data directory again, which the user may have moved or removed at the prompt.
    enterDataDirectory(ctx, Step::ReenterDataDirectory);
}

void backUpDatabase(Context& ctx) {
    ctx.recovery.putInForce(commandProcessorRoutine(ctx));
    closeAllFiles(ctx.machine);
    ctx.screen().cls();
    ctx.recovery.run(Step::RunBackup, [&] {
        // The program is named by its full host path, while its working directory is the current
        // one.
        const std::string program = ctx.files().hostPath(ctx.state.dataFile("backup")).string();
        ctx.processes().run(ctx.files().currentDirectory(), {program, "*.*", "a:/s"});
    });
}

}  // namespace kv
