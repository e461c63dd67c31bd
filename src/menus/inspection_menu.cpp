#include "menus/inspection_menu.h"

#include "common/screen_texts.h"
#include "common/title_box.h"

namespace kv {
namespace {

void drawInspectionMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(1, 7, 1);
    screen.cls();
    titleBox(screen, " INSPECTION RECORD", 8, 39);
    screen.color(4, 7);
    printTexts(screen, {{9, 30, "N - NOTE IN RECORD"},
                        {10, 30, "C - CALL FOR INSPECTION"},
                        {11, 30, "P - PRINT CALL LIST"},
                        {12, 30, "V - VIEW CALL LIST"},
                        {13, 30, "R - REPORT OF INSPECTION"},
                        {15, 30, "Q - QUIT THIS SECTION"}});
    screen.color(1, 7);
}

}  // namespace

void inspectionMenu(Context& ctx) {
    drawInspectionMenu(ctx);
    ctx.keyboard().choice("Q");
}

}  // namespace kv
