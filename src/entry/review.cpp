#include "entry/review.h"

#include <cstdint>
#include <string_view>

#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "entry/new_permit.h"
#include "entry/permit_save.h"
#include "permits/permit_edit.h"
#include "permits/permit_summary.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "printouts/permit_printout.h"
#include "records/permit_file.h"
#include "runtime/highest_number.h"

namespace kv {
namespace {

void printQuestion(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    paint(screen, Role::Prompt);
    screen.printAt(10, 26, "PRINT BUILDING PERMIT ? (Y/N)");
    paint(screen, Role::Menu);
    // getKey takes a key typed ahead at once.
    if (answeredYes(ctx.keyboard())) printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal);
}

// Each key of the review page says whether the page is shown again.
constexpr MenuEntry<bool (*)(Context&)> kReviewKeys[] = {
    {25, 21, 'S', "SAVE",
     [](Context& ctx) {
         if (savePermit(ctx)) printQuestion(ctx);
         return false;
     }},
    {25, 35, 'E', "EDIT",
     [](Context& ctx) {
         editPermit(ctx);
         return true;
     }},
    {25, 48, 'D', "DISCARD", [](Context&) { return false; }},  // nothing is written
};

constexpr MenuEntry<void (*)(Context&)> kDoAnotherKeys[] = {
    {10, 24, 'D', "DO ANOTHER", [](Context&) {}},
    {10, 44, 'M', "MAIN MENU", [](Context& ctx) { returnToMainLoop(ctx.machine); }},
};

}  // namespace

void reviewPermit(Context& ctx) {
    do {
        showSummaryPage(ctx.screen(), ctx.state.record);
        drawKeyLine(ctx.screen(), {25, 18, 43}, kReviewKeys, Role::Plain);
    } while (chosenAction(ctx.keyboard(), kReviewKeys)(ctx));
}

void doAnotherChoice(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    drawKeyLine(screen, {10, 15, 51}, kDoAnotherKeys, Role::Menu);
    chosenAction(ctx.keyboard(), kDoAnotherKeys)(ctx);
    // So that the next number offered follows the one just saved. A missing HINUM.SAV means
    // nothing was saved yet: the first number of the range is offered.
    readHighestNumber(ctx, Step::DoAnotherReadHighestNumber);
}

void doAnotherScreen(Context& ctx) {
    newPermitEntry(ctx, EntryStart::DoAnother);
}

}  // namespace kv
