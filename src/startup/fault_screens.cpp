/*
 * Draws the full-screen fault messages and turns the key pressed into what happens next. The
 * printer and generic error screens return an Outcome to the recovery code. The
 * missing-configuration and in-use screens instead end the program by throwing ProgramEnd after a
 * key, so they do not return.
 */
#include "startup/fault_screens.h"

#include "common/numeric.h"
#include "common/press_any_key.h"

namespace kv {

Outcome printerFaultScreen(Context& ctx, std::string_view headline) {
    Screen& screen = ctx.screen();
    screen.cls();
    ctx.speaker().beep();
    // Both headlines are centred on column 39.
    screen.printAt(8, headline == kOutOfPaper ? 29 : 33, headline);
    screen.printAt(10, 13, "BE SURE PRINTER IS READY AND PRESS ANY KEY TO TRY AGAIN.");
    screen.printAt(11, 28, "(Press ESC for Main Menu)");
    const Key key = ctx.keyboard().getKey();
    return key.code == KeyCode::Esc ? Outcome::mainLoop() : Outcome::repeat();
}

// Also called by runProgram with step 0, for a failure no routine settled; the Outcome is ignored
// there, because its loop enters again anyway.
Outcome genericErrorScreen(Context& ctx, const Failure& failure, Step step) {
    Screen& screen = ctx.screen();
    screen.color(4, 7, 1);
    screen.cls();
    // The cause in words below, so that a refused permission is not taken for a missing file.
    screen.printAt(12, 10, failure::name(failure.code));
    // The words have no spaces beside the numbers because numberText brings its own: code 7 gives
    // "ERROR 7 HAS OCCURRED".
    screen.printAt(10, 10,
                   "ERROR" + numberText(failure.code) + "HAS OCCURRED IN LINE" +
                       numberText(static_cast<int>(step)) + ". HIT ANY KEY TO TRY AGAIN.");
    ctx.keyboard().getKey();
    return Outcome::mainLoop();
}

void missingConfigurationScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(4, 7, 1);
    screen.cls();
    screen.printAt(10, 10, "MISSING CONFIGURATION FILE. CANNOT RUN. CHECK FOR VALID INSPECTR.LST,");
    screen.printAt(11, 10, "KIVARO61.CFG AND PRINTER RESOURCE (.PRS) FILES.");
    screen.printAt(13, 10, "PRESS ANY KEY TO EXIT THIS PROGRAM....");
    pressAnyKey(screen, ctx.keyboard());
    // runProgram returns on ProgramEnd without closing anything, so the print job is dropped
    // before the throw.
    closeAllFiles(ctx.machine);
    throw ProgramEnd{ProgramEnd::Kind::CannotRun, {}};
}

void inUseScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(4, 7, 1);
    screen.cls();
    screen.printAt(10, 17, "THE PERMIT FILES ARE IN USE ON ANOTHER TERMINAL.");
    screen.printAt(12, 17, "ONLY ONE COPY OF KIVARO61 AT A TIME MAY USE THEM.");
    screen.printAt(13, 17, "PRESS ANY KEY TO EXIT THIS PROGRAM....");
    pressAnyKey(screen, ctx.keyboard());
    closeAllFiles(ctx.machine);
    throw ProgramEnd{};
}

}  // namespace kv
