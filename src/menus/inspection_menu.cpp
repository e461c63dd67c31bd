#include "menus/inspection_menu.h"

#include "common/menu_screen.h"
#include "common/palette.h"
#include "inspections/call_list_view.h"
#include "inspections/due_pass.h"
#include "inspections/field_forms.h"
#include "inspections/inspection_report.h"
#include "inspections/inspection_request.h"
#include "utilities/permit_notes.h"

namespace kv {
namespace {

void drawInspectionMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    drawMenu(screen, " INSPECTION RECORD", 8, 39,
             {{9, 30, "N - NOTE IN RECORD"},
              {10, 30, "C - CALL FOR INSPECTION"},
              {11, 30, "P - PRINT CALL LIST"},
              {12, 30, "V - VIEW CALL LIST"},
              {13, 30, "R - REPORT OF INSPECTION"},
              {15, 30, "Q - QUIT THIS SECTION"}});
    paint(screen, Role::Menu);
}

}  // namespace

void inspectionMenu(Context& ctx) {
    // Entered from the main menu: the calls that have come due join the call list. Coming back
    // from a choice below draws the menu without it.
    duePass(ctx);
    for (;;) {
        drawInspectionMenu(ctx);
        switch (ctx.keyboard().choice("NCPRVQ")) {
            case 'N':
                writeNote(ctx);
                break;
            case 'C':
                inspectionRequest(ctx);
                break;
            case 'P':
                printCallList(ctx, ctx.state.leftMargin);
                break;
            case 'R':
                inspectionReport(ctx);
                break;
            case 'V':
                viewCallList(ctx);
                break;
            default:
                return;
        }
    }
}

}  // namespace kv
