#include "utilities/utilities_menu.h"

#include "common/title_box.h"
#include "startup/hand_over.h"
#include "utilities/command_processor.h"
#include "utilities/delete_permit.h"
#include "utilities/inspector_list.h"

namespace kv {
namespace {

void drawUtilitiesMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(1, 7, 1);
    screen.cls();
    titleBox(screen, " UTILITIES", 12, 39);
    screen.color(4, 7);
    static constexpr struct {
        int row;
        const char* text;
    } kEntries[] = {
        {8, "C - CHANGE SETTINGS"},      {9, "D - DELETE A RECORD"},
        {10, "P - DOS PROMPT"},          {11, "B - BACK UP DATABASE"},
        {12, "V - VIEW INSPECTOR LIST"}, {13, "A - ADD INSPECTOR TO LIST"},
        {15, "Q - QUIT THIS SECTION"},
    };
    for (const auto& entry : kEntries) screen.printAt(entry.row, 30, entry.text);
    screen.color(1, 7);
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
