/*
 * Shows the utilities menu and runs the chosen action, again and again, until the entry without an
 * action is picked. The one table kEntries feeds both the drawing and the key lookup, so a new
 * entry there is shown and answered without a change to the loop.
 */
#include "utilities/utilities_menu.h"

#include "common/menu_screen.h"
#include "common/palette.h"
#include "runtime/hand_over.h"
#include "utilities/change_log.h"
#include "utilities/command_processor.h"
#include "utilities/delete_permit.h"
#include "utilities/inspector_corrections.h"
#include "utilities/inspector_list.h"

namespace kv {
namespace {

// Q has no action: it leaves the menu.
constexpr MenuEntry<void (*)(Context&)> kEntries[] = {
    {8, 30, 'C', "CHANGE SETTINGS",
     [](Context& ctx) { handOver(ctx, "config", Step::HandOverToConfig); }},
    {9, 30, 'D', "DELETE A RECORD", deletePermitDialog},
    {10, 30, 'P', "DOS PROMPT", dosPrompt},
    {11, 30, 'B', "BACK UP DATABASE", backUpDatabase},
    {12, 30, 'V', "VIEW INSPECTOR LIST", viewInspectorList},
    {13, 30, 'A', "ADD INSPECTOR TO LIST", addInspector},
    {14, 30, 'N', "CORRECT INSPECTOR NAME", correctInspectorName},
    {15, 30, 'R', "RETIRE INSPECTOR", retireInspector},
    {16, 30, 'L', "CHANGE LOG", changeLog},
    {17, 30, 'Q', "QUIT THIS SECTION", nullptr},
};

}  // namespace

void utilitiesMenu(Context& ctx) {
    for (;;) {
        drawMenu(ctx.screen(), " UTILITIES", 12, 39, kEntries);
        paint(ctx.screen(), Role::Menu);
        // A key the menu does not offer draws it again.
        const auto* action = pressedAction(ctx.keyboard(), kEntries);
        // Two levels of null: no pointer means that the key matched no entry, a pointer to a null
        // action means Q.
        if (!action) continue;
        if (!*action) return;
        (*action)(ctx);
    }
}

}  // namespace kv
