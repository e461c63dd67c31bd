#include "runtime/highest_number.h"

#include <algorithm>

#include "common/numeric.h"
#include "common/recovery.h"
#include "journal/data_files.h"
#include "platform/failure.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"

namespace kv {

void readHighestNumber(Context& ctx, Step step) {
    RunState& state = ctx.state;
    const std::string name = state.dataFile(kHighestNumberFile);
    std::optional<std::string> contents;
    // A missing file is settled by the routine in force, which goes on with nothing read.
    ctx.recovery.run(step, [&] { contents = ctx.files().readAll(name); });
    const std::int32_t stored =
        (contents ? parseHighestNumber(*contents, state.recordBase) : std::nullopt)
            .value_or(state.recordBase);

    std::int32_t onFile = state.recordBase;
    ctx.recovery.run(Step::FindHighestPermitOnFile, [&] {
        const std::string permits = state.dataFile(kPermitFile);
        if (!ctx.files().exists(permits)) return;
        onFile = highestPermitOnFile(PermitFile(ctx.files(), permits), state.recordBase);
    });
    // HINUM.SAV may hold more than the permits on file (a deleted highest permit keeps its
    // number), never less: a permit saved without its update, by a crash between the two, or a
    // damaged file, would be left out of the range.
    state.highestPermitNumber = std::max(stored, onFile);
    if (onFile > stored) {
        makeChange(ctx, Step::RewriteHighestNumber,
                   {"highest number", std::nullopt, {permitNumberLock()}}, [&](Change& change) {
                       // Another terminal may have raised it meanwhile.
                       const std::optional<std::string> now = dataFileContents(ctx.files(), name);
                       const std::optional<std::int32_t> number =
                           now ? parseHighestNumber(*now, state.recordBase) : std::nullopt;
                       if (number && *number >= onFile) return false;
                       change.raiseHighestNumber(onFile);
                       return true;
                   });
    }
}

}  // namespace kv
