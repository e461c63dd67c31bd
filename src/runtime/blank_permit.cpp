#include "runtime/blank_permit.h"

#include "records/permit_file.h"

namespace kv {

void blankPermit(Context& ctx, std::int32_t permitNumber) {
    RunState& state = ctx.state;
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    ctx.recovery.run(Step::BlankPermitSlot, [&] {
        file.open();
        file.write(slotOf(permitNumber, state.recordBase), PermitRecord::blank());
    });
    ctx.recovery.run(Step::DeleteHistoryFile,
                     [&] { ctx.files().remove(state.historyFile(permitNumber)); });
}

}  // namespace kv
