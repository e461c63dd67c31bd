/*
 * Ends this program in favour of another, after checking that the other can run.
 */
#include "runtime/hand_over.h"

#include <filesystem>

#include "common/control_flow.h"

namespace kv {

void handOver(Context& ctx, std::string_view program, Step step) {
    // Worked out anew at each repeat of the step, and carried out by the throw below.
    std::filesystem::path path;
    ctx.recovery.run(step, [&] {
        path = ctx.files().hostPath(ctx.state.dataFile(program));
        ctx.processes().checkHandover(path);
    });
    closeAllFiles(ctx.machine);
    throw ProgramEnd{ProgramEnd::Kind::Handover, path};
}

}  // namespace kv
