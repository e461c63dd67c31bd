/*
 * Makes a journaled change in two phases, noting and committing, with the phase kept outside the
 * step so that it outlasts a repeat.
 */
#include "runtime/flow_change.h"

namespace kv {

bool makeChange(Context& ctx, Step step, const ChangeOf& of, const ChangeNotes& notes) {
    std::optional<Change> change;
    bool committing = false;
    bool made = false;
    ctx.recovery.run(step, [&] {
        if (!committing) {
            change.reset();
            change.emplace(ctx.terminal.journal(), ctx.files(), ctx.terminal.author(), of.action,
                           of.permit, of.locks);
            if (!notes(*change)) return;
            // From here on a repeat skips the notes and commits the same Change again.
            committing = true;
        }
        change->commit();
        made = true;
    });
    return made;
}

}  // namespace kv
