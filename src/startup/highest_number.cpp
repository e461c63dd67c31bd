/*
 * Keeps the highest permit number in the run state and in its file in step. Raising it reads the
 * file again first and writes only for a greater number, so saving an older permit does not lower
 * it.
 */
#include "startup/highest_number.h"

#include "common/numeric.h"
#include "common/recovery.h"
#include "platform/failure.h"

namespace kv {

void readHighestNumber(Context& ctx, Step step) {
    RunState& state = ctx.state;
    std::optional<std::string> contents;
    ctx.recovery.run(step,
                     [&] { contents = ctx.files().readAll(state.dataFile(kHighestNumberFile)); });
    const auto number = contents ? parseHighestNumber(*contents) : std::nullopt;
    // Missing contents and contents that do not parse both fall back to recordBase.
    state.highestPermitNumber = number.value_or(state.recordBase);
}

void raiseHighestNumber(Context& ctx) {
    RunState& state = ctx.state;
    const auto permit =
        static_cast<std::int32_t>(roundHalfEven(numericValue(state.record.permitNumber.str())));
    const std::string name = state.dataFile(kHighestNumberFile);

    // A missing HINUM.SAV is created holding the new number; every other failure is handled as
    // the routine in force at the save would handle it.
    RecoveryScope scope(ctx.recovery, [&ctx, &state, name, permit, outer = ctx.recovery.inForce()](
                                          const Failure& failure, Step step) {
        if (failure.code == failure::kFileNotFound) {
            ctx.files().replace(name, highestNumberText(permit));
            state.highestPermitNumber = permit;
            return Outcome::continueAt(Place::PrintQuestion);
        }
        // outer was captured before this scope took over; if no routine was in force, the failure
        // leads to the main loop.
        return outer ? outer(failure, step) : Outcome::mainLoop();
    });

    std::string contents;
    ctx.recovery.run(Step::ReadHighestNumberForUpdate,
                     [&] { contents = ctx.files().readAll(name); });
    if (const auto stored = parseHighestNumber(contents)) {
        state.highestPermitNumber = *stored;
        // With 120 stored, permit 100 ends here with the state at 120, while permit 121 goes on to
        // the write.
        if (*stored >= permit) return;
    }
    ctx.recovery.run(Step::ReplaceHighestNumber,
                     [&] { ctx.files().replace(name, highestNumberText(permit)); });
    // Set after the write, so the state does not run ahead of the file when the write fails.
    state.highestPermitNumber = permit;
}

}  // namespace kv
