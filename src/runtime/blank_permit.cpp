/*
 * Deletes a permit by putting the blank slot, its description and the removal of the history file
 * into one change, made while both locks are named for it.
 */
#include "runtime/blank_permit.h"

#include "journal/field_changes.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"

namespace kv {

void blankPermit(Context& ctx, std::int32_t permitNumber) {
    const RunState& state = ctx.state;
    makeChange(ctx, Step::BlankPermitSlot,
               {"delete", permitNumber, {claimLock(permitNumber), historyLock(permitNumber)}},
               [&](Change& change) {
                   // putSlot returns the record it replaced, and describe needs that copy because
                   // the new slot content is blank.
                   const PermitRecord deleted = change.putSlot(
                       slotOf(permitNumber, state.recordBase), PermitRecord::blank());
                   change.describe(deletedFields(deleted));
                   // A permit without a history file is deleted without a word.
                   change.removeFile(state.historyName(permitNumber));
                   return true;
               });
}

}  // namespace kv
