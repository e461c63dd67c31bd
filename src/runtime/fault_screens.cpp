/*
 * Shows the full-screen messages for failures and turns the key pressed into what happens next.
 * The printer and generic screens return an Outcome, which says whether the failing step is
 * repeated or the main loop takes over. The configuration and directory screens never return:
 * after the key they close all files and throw ProgramEnd with the kind CannotRun.
 */
#include "runtime/fault_screens.h"

#include <string>

#include "common/numeric.h"
#include "common/palette.h"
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

Outcome genericErrorScreen(Context& ctx, const Failure& failure, Step step) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Prompt);
    screen.cls();
    // The cause in words below, so that a refused permission is not taken for a missing file.
    screen.printAt(12, 10, failure::name(failure.code));
    // numberText brings its own blank on either side, so the texts around it have none: code 53
    // gives "ERROR 53 HAS".
    screen.printAt(10, 10,
                   "ERROR" + numberText(failure.code) + "HAS OCCURRED IN LINE" +
                       numberText(static_cast<int>(step)) + ". HIT ANY KEY TO TRY AGAIN.");
    ctx.keyboard().getKey();
    return Outcome::mainLoop();
}

void missingConfigurationScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Prompt);
    screen.cls();
    screen.printAt(10, 10, "MISSING CONFIGURATION FILE. CANNOT RUN. CHECK FOR VALID INSPECTR.LST,");
    screen.printAt(11, 10, "KIVARO61.CFG AND PRINTER RESOURCE (.PRS) FILES.");
    screen.printAt(13, 10, "PRESS ANY KEY TO EXIT THIS PROGRAM....");
    pressAnyKey(screen, ctx.keyboard());
    closeAllFiles(ctx.machine);
    // The path stays empty because no other program takes over, unlike in a hand-over.
    throw ProgramEnd{ProgramEnd::Kind::CannotRun, {}};
}

void dataDirectoryScreen(Context& ctx, DirectoryAccess access) {
    // Every value but Missing gets the wording for a directory that cannot be written, so call
    // this only once the access is known to have failed.
    const bool missing = access == DirectoryAccess::Missing;
    // With no file name this is just the data drive and path. It is empty until the configuration
    // has been read, and the starting directory is then named in words.
    const std::string named = ctx.state.dataFile("");
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Prompt);
    screen.cls();
    screen.printAt(10, 10,
                   missing ? "THE DATA DIRECTORY DOES NOT EXIST. CANNOT RUN."
                           : "THE DATA DIRECTORY CANNOT BE WRITTEN. CANNOT RUN.");
    screen.printAt(12, 10, named.empty() ? "THE DIRECTORY KIVARO61 WAS STARTED IN" : named);
    screen.printAt(14, 10, "KIVARO61 KEEPS ALL ITS FILES IN THE DATA DIRECTORY AND NEEDS TO WRITE");
    screen.printAt(15, 10,
                   missing ? "THERE. CREATE IT, OR SET THE DATA DRIVE AND PATH OF KIVARO61.CFG."
                           : "THERE: IT IS ON A READ-ONLY DISK, OR THIS USER MAY NOT WRITE THERE.");
    screen.printAt(17, 10, "PRESS ANY KEY TO EXIT THIS PROGRAM....");
    pressAnyKey(screen, ctx.keyboard());
    closeAllFiles(ctx.machine);
    throw ProgramEnd{ProgramEnd::Kind::CannotRun, {}};
}

}  // namespace kv
