#include "entry/new_permit.h"

#include "common/palette.h"
#include "entry/entry_page.h"
#include "entry/entry_pages.h"
#include "entry/permit_answers.h"
#include "entry/review.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "records/permit_file.h"

namespace kv {
namespace {

// The pages of one permit into the working values; page 1 again after a refused number.
void enterPages(Context& ctx, const PermitFile& file, PermitAnswers& answers) {
    while (!sitePage(ctx, file, answers)) {
    }
    withRedoPage([&] { ownerPage(ctx, answers); });
    withRedoPage([&] { applicantPage(ctx, answers); });
    withRedoPage([&] { feesPage(ctx, answers); });
    withRedoPage([&] { remarksPage(ctx, answers); });
}

// Permits one after another until the user leaves for the main loop.
[[noreturn]] void enterPermits(Context& ctx, EntryStart start) {
    Screen& screen = ctx.screen();
    if (start == EntryStart::FullStart) {
        paintPage(screen, Role::Menu);
        screen.cls();
    } else {
        doAnotherChoice(ctx);
    }
    // Coming from the main loop, which closed all files, the permit file is opened here too.
    PermitFile file(ctx.files(), ctx.state.dataFile(kPermitFile));
    ctx.recovery.run(Step::EntryOpenPermitFile, [&] { file.open(); });
    for (;;) {
        PermitAnswers answers;
        enterPages(ctx, file, answers);
        completionScreen(ctx);
        screen.cls();
        fillRecord(answers, ctx.state.record);
        reviewPermit(ctx);
        doAnotherChoice(ctx);
    }
}

}  // namespace

void newPermitEntry(Context& ctx, EntryStart start) {
    const TrapScope functionKeys(ctx.keyboard(), {KeyCode::F8, KeyCode::F9}, TrapAction::Unwind);
    for (;;) {
        try {
            enterPermits(ctx, start);
        } catch (const FunctionKeyTrap& trap) {
            if (trap.key == KeyCode::F8) returnToMainLoop(ctx.machine);
            closeAllFiles(ctx.machine);
            start = EntryStart::FullStart;
        }
    }
}

}  // namespace kv
