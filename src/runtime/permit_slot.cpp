#include "runtime/permit_slot.h"

#include "records/permit_file.h"

namespace kv {

PermitRecord readPermitSlot(Context& ctx, Step step, std::int32_t permitNumber) {
    const RunState& state = ctx.state;
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    PermitRecord record;
    ctx.recovery.run(step, [&] { file.readInto(slotOf(permitNumber, state.recordBase), record); });
    return record;
}

}  // namespace kv
