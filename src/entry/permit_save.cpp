/*
 * Saves the permit in the record buffer under a number that no other terminal has taken meanwhile.
 * Under the permit number lock it finishes any interrupted save, reads the highest number and
 * settles on a free one. The record, its change description and the new highest number are then
 * written as one change. The user is told only when the number differs from the one wanted or none
 * was left.
 */
#include "entry/permit_save.h"

#include <algorithm>
#include <string>

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "journal/data_files.h"
#include "journal/field_changes.h"
#include "journal/lock_set.h"
#include "records/highest_number_file.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"
#include "runtime/other_terminal_screen.h"

namespace kv {
namespace {

std::string permitText(std::int32_t number) {
    return "PERMIT " + fiveDigits(number) + "B";
}

void issuedElsewhereScreen(Context& ctx, std::int32_t wanted, std::optional<std::int32_t> saved) {
    const std::string issued = permitText(wanted) + " WAS ISSUED ON ANOTHER TERMINAL.";
    if (saved) {
        otherTerminalScreen(ctx, "PERMIT NUMBER TAKEN",
                            {issued, "THIS PERMIT IS SAVED AS " + permitText(*saved) + "."});
    } else {
        otherTerminalScreen(ctx, "PERMIT NUMBER TAKEN",
                            {issued, "NO PERMIT NUMBER IS LEFT: THIS PERMIT IS NOT SAVED."});
    }
}

}  // namespace

// Keeps the wanted number if it is free, even below the highest. Otherwise the search starts above
// both: with 124 taken and 130 the highest, 131 is tried first. Gaps below that are not used, and
// an empty result means the range is exhausted.
std::optional<std::int32_t> numberToSave(std::int32_t wanted, std::int32_t highest,
                                         const std::function<bool(std::int32_t)>& inUse) {
    if (!inUse(wanted)) return wanted;
    for (std::int32_t number = std::max(wanted, highest) + 1; number <= kHighestPermitNumber;
         ++number) {
        if (!inUse(number)) return number;
    }
    return std::nullopt;
}

bool savePermit(Context& ctx) {
    RunState& state = ctx.state;
    const std::int32_t wanted = permitNumberValue(state.record.permitNumber.str());
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    // The number is taken under the lock, and held until the permit is in its slot.
    std::optional<LockSet> numberLock;
    std::int32_t highest = state.recordBase;
    std::optional<std::int32_t> number;
    ctx.recovery.run(Step::ReviewSavePermit, [&] {
        // Should the step run again, the lock of the earlier try is let go before it is requested
        // anew.
        numberLock.reset();
        numberLock.emplace(ctx.terminal.locks(), std::vector{permitNumberLock()});
        // A save that a terminal left half done is finished before the number is decided.
        ctx.terminal.journal().recover(ctx.files(), numberLock->held());
        const std::optional<std::string> stored =
            dataFileContents(ctx.files(), state.dataFile(kHighestNumberFile));
        // A highest-number file that is absent or cannot be parsed counts as recordBase, the
        // lowest starting point.
        highest = (stored ? parseHighestNumber(*stored, state.recordBase) : std::nullopt)
                      .value_or(state.recordBase);
        number = numberToSave(wanted, highest, [&](std::int32_t n) {
            // A slot counts as in use only when it holds this very number, the same test as in
            // permitNumberVerdict.
            return numericValue(file.read(slotOf(n, state.recordBase)).permitNumber.str()) == n;
        });
    });
    if (number) {
        PermitRecord& record = state.record;
        // Must precede the write, so that the number inside the record matches the slot it goes
        // to.
        if (*number != wanted) record.permitNumber.set(fiveDigits(*number));
        makeChange(ctx, Step::ReviewSavePermit, {"new permit", *number, {permitNumberLock()}},
                   [&](Change& change) {
                       const PermitRecord before =
                           change.putSlot(slotOf(*number, state.recordBase), record);
                       // The description needs the slot's former content, which putSlot hands
                       // back.
                       change.describe(changedFields(before, record));
                       change.raiseHighestNumber(*number);
                       return true;
                   });
        // A free number below the highest must not lower it: saving 124 with 130 on file leaves
        // 130.
        state.highestPermitNumber = std::max(highest, *number);
    }
    // Released before the message appears, so other terminals need not wait while it is being
    // read.
    numberLock.reset();
    // An empty number also differs from wanted, so this covers both a changed number and a permit
    // not saved.
    if (number != wanted) issuedElsewhereScreen(ctx, wanted, number);
    return number.has_value();
}

}  // namespace kv
