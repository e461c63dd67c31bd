/*
 * Tries for the lock on one permit and explains on the screen when another terminal has it.
 */
#include "runtime/permit_claim.h"

#include <string>

#include "common/permit_numbers.h"
#include "journal/lock_map.h"
#include "runtime/other_terminal_screen.h"

namespace kv {

std::optional<LockSet> claimPermit(Context& ctx, std::int32_t permitNumber) {
    std::optional<LockSet> claim =
        LockSet::tryTake(ctx.terminal.locks(), {claimLock(permitNumber)});
    if (!claim) {
        const std::string permit = "PERMIT " + fiveDigits(permitNumber) + "B";
        otherTerminalScreen(ctx, "PERMIT IN USE",
                            {permit + " IS BEING CHANGED ON ANOTHER TERMINAL.",
                             "IT CAN BE VIEWED, BUT NOT CHANGED UNTIL THEN."});
    }
    // The claim now belongs to the caller, who must keep it until the change ends; an empty result
    // means the clerk has already been told.
    return claim;
}

}  // namespace kv
