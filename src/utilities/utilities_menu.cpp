#include "utilities/utilities_menu.h"

#include "common/menu_screen.h"
#include "common/palette.h"
#include "runtime/hand_over.h"
#include "utilities/command_processor.h"
#include "utilities/delete_permit.h"
#include "utilities/inspector_list.h"

namespace kv {
namespace {

void drawUtilitiesMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    drawMenu(screen, " UTILITIES", 12, 39,
             {{8, 30, "C - CHANGE SETTINGS"},
              {9, 30, "D - DELETE A RECORD"},
              {10, 30, "P - DOS PROMPT"},
              {11, 30, "B - BACK UP DATABASE"},
              {12, 30, "V - VIEW INSPECTOR LIST"},
              {13, 30, "A - ADD INSPECTOR TO LIST"},
              {15, 30, "Q - QUIT THIS SECTION"}});
    paint(screen, Role::Menu);
}

}  // namespace

void utilitiesMenu(Context& ctx) {
    for (;;) {
        drawUtilitiesMenu(ctx);
        switch (ctx.keyboard().getKey().upper()) {
            case 'C':
                handOver(ctx, "config", Step::HandOverToConfig);
            case 'D':
                deletePermitDialog(ctx);
                break;
            case 'P':
                dosPrompt(ctx);
                break;
            case 'B':
                backUpDatabase(ctx);
                break;
            case 'Q':
                return;
            case 'V':
                viewInspectorList(ctx);
                break;
            case 'A':
                addInspector(ctx);
                break;
            default:
                break;  // the menu is drawn again
        }
    }
}

}  // namespace kv
