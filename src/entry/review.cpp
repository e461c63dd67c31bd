#include "entry/review.h"

#include <cstdint>
#include <string_view>

#include "common/numeric.h"
#include "common/palette.h"
#include "entry/new_permit.h"
#include "permits/permit_edit.h"
#include "permits/permit_summary.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "printouts/permit_printout.h"
#include "records/permit_file.h"
#include "runtime/highest_number.h"

namespace kv {
namespace {

void showReviewPage(Context& ctx) {
    showSummaryPage(ctx.screen(), ctx.state.record, 18,
                    "   S - SAVE      E - EDIT     D - DISCARD  ");
}

// Writes the record buffer to the slot of its permit number and raises HINUM.SAV.
void savePermit(Context& ctx) {
    RunState& state = ctx.state;
    const std::int32_t slot =
        slotForValue(numericValue(state.record.permitNumber.str()), state.recordBase);
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    ctx.recovery.run(Step::ReviewSavePermit, [&] { file.write(slot, state.record); });
    try {
        ctx.recovery.run(Step::ReviewRaiseHighestNumber, [&] { raiseHighestNumber(ctx); });
    } catch (const ContinueAt& at) {
        // A missing HINUM.SAV was created holding the new number.
        if (at.place != Place::PrintQuestion) throw;
    }
}

void printQuestion(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    paint(screen, Role::Prompt);
    screen.printAt(10, 26, "PRINT BUILDING PERMIT ? (Y/N)");
    paint(screen, Role::Menu);
    // getKey takes a key typed ahead at once.
    if (ctx.keyboard().choice("YN") == 'Y') {
        printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal);
    }
}

}  // namespace

void reviewPermit(Context& ctx) {
    for (;;) {
        showReviewPage(ctx);
        switch (ctx.keyboard().choice("SED")) {
            case 'S':
                savePermit(ctx);
                printQuestion(ctx);
                return;
            case 'E':
                editPermit(ctx);
                break;
            default:
                return;  // D: nothing is written
        }
    }
}

void doAnotherChoice(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    paint(screen, Role::KeyLine);
    screen.printAt(10, 15, "         D - DO ANOTHER      M - MAIN MENU         ");
    paint(screen, Role::Menu);
    if (ctx.keyboard().choice("DM") == 'M') returnToMainLoop(ctx.machine);
    // So that the next number offered follows the one just saved. A missing HINUM.SAV means
    // nothing was saved yet: the first number of the range is offered.
    readHighestNumber(ctx, Step::DoAnotherReadHighestNumber);
}

void doAnotherScreen(Context& ctx) {
    newPermitEntry(ctx, EntryStart::DoAnother);
}

}  // namespace kv
