#include "menus/inspection_menu.h"

#include "common/menu_screen.h"
#include "common/palette.h"
#include "inspections/call_list_view.h"
#include "inspections/due_pass.h"
#include "inspections/field_forms.h"
#include "inspections/inspection_report.h"
#include "inspections/inspection_request.h"
#include "inspections/scheduled_list.h"
#include "utilities/permit_notes.h"

namespace kv {
namespace {

// Q has no action: it leaves the menu.
constexpr MenuEntry<void (*)(Context&)> kEntries[] = {
    {9, 30, 'N', "NOTE IN RECORD", writeNote},
    {10, 30, 'C', "CALL FOR INSPECTION", inspectionRequest},
    {11, 30, 'P', "PRINT CALL LIST",
     [](Context& ctx) { printCallList(ctx, ctx.state.leftMargin); }},
    {12, 30, 'V', "VIEW CALL LIST", viewCallList},
    {13, 30, 'R', "REPORT OF INSPECTION", inspectionReport},
    {14, 30, 'S', "SCHEDULED INSPECTIONS", scheduledInspections},
    {16, 30, 'Q', "QUIT THIS SECTION", nullptr},
};

}  // namespace

void inspectionMenu(Context& ctx) {
    // Entered from the main menu: the calls that have come due join the call list. Coming back
    // from a choice below draws the menu without it.
    duePass(ctx);
    for (;;) {
        drawMenu(ctx.screen(), " INSPECTION RECORD", 10, 39, kEntries);
        paint(ctx.screen(), Role::Menu);
        const auto action = chosenAction(ctx.keyboard(), kEntries);
        if (!action) return;
        action(ctx);
    }
}

}  // namespace kv
