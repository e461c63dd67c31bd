#include "menus/inspection_menu.h"

#include "common/title_box.h"

namespace kv {
namespace {

void drawInspectionMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(1, 7, 1);
    screen.cls();
    titleBox(screen, " INSPECTION RECORD", 8, 39);
    screen.color(4, 7);
    static constexpr struct {
        int row;
        const char* text;
    } kEntries[] = {
        {9, "N - NOTE IN RECORD"},  {10, "C - CALL FOR INSPECTION"},  {11, "P - PRINT CALL LIST"},
        {12, "V - VIEW CALL LIST"}, {13, "R - REPORT OF INSPECTION"}, {15, "Q - QUIT THIS SECTION"},
    };
    for (const auto& entry : kEntries) {
        screen.locate(entry.row, 30);
        screen.print(entry.text);
    }
    screen.color(1, 7);
}

}  // namespace

void inspectionMenu(Context& ctx) {
    drawInspectionMenu(ctx);
    ctx.keyboard().choice("Q");
}

}  // namespace kv
