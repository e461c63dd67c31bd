/*
 * Reads single permit records from the slots counted from recordBase.
 */
#include "runtime/permit_slot.h"

#include "common/numeric.h"

namespace kv {

PermitRecord readPermitSlot(Context& ctx, Step step, std::int32_t permitNumber) {
    const RunState& state = ctx.state;
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    // Returned as constructed when the routine in force goes on without a read.
    PermitRecord record;
    ctx.recovery.run(step, [&] { file.readInto(slotOf(permitNumber, state.recordBase), record); });
    return record;
}

std::optional<PermitRecord> permitOnFile(Context& ctx, const PermitFile& permits, Step step,
                                         double number) {
    const RunState& state = ctx.state;
    if (number < state.firstPermitNumber() || number > state.highestPermitNumber) return {};
    PermitRecord record;
    ctx.recovery.run(step, [&] { record = permits.read(slotForValue(number, state.recordBase)); });
    // A fraction is rounded to a slot: 1234.3 reads the record of 1234, whose number differs, so
    // there is no such permit.
    if (numericValue(record.permitNumber.str()) != number) return {};
    return record;
}

}  // namespace kv
