#include "menus/main_menu.h"

#include <string>

#include "common/menu.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "entry/new_permit.h"
#include "menus/inspection_menu.h"
#include "permits/permit_view.h"
#include "reports/report_menu.h"
#include "runtime/exit_confirmation.h"
#include "runtime/hand_over.h"
#include "runtime/other_modules.h"
#include "runtime/text_viewer.h"
#include "search/search_menu.h"
#include "utilities/utilities_menu.h"

namespace kv {
namespace {

constexpr int kBoxColumn = 25;
constexpr int kBoxInside = 29;
constexpr int kEntryColumn = kBoxColumn + 7;

// Runs a flow of the main menu; the main loop then runs its entry again.
template <void (*Flow)(Context&)>
MenuExit thenMainLoop(Context& ctx) {
    Flow(ctx);
    return MenuExit::EnterMainLoop;
}

void enterNewPermit(Context& ctx) {
    newPermitEntry(ctx);
}

void runHelp(Context& ctx) {
    handOver(ctx, "HELP", Step::HandOverToHelp);
}

void showAbout(Context& ctx) {
    showTextFile(ctx, ctx.state.dataFile("info.txt"), Step::ShowAboutText);
}

// The notice; the start-up then goes on from changing into the data directory.
MenuExit showOtherPermits(Context& ctx) {
    otherPermitModulesScreen(ctx);
    return MenuExit::EnterDataDirectory;
}

// The entries in the frame, then the About text below it.
constexpr MenuEntry<MenuExit (*)(Context&)> kEntries[] = {
    {7, kEntryColumn, 'E', "ENTER NEW PERMIT", thenMainLoop<enterNewPermit>},
    {8, kEntryColumn, 'V', "VIEW OLD PERMIT", thenMainLoop<permitView>},
    {9, kEntryColumn, 'S', "SEARCH", thenMainLoop<searchMenu>},
    {10, kEntryColumn, 'R', "REPORT", thenMainLoop<reportMenu>},
    {11, kEntryColumn, 'I', "INSPECTION", thenMainLoop<inspectionMenu>},
    {12, kEntryColumn, 'U', "UTILITIES", thenMainLoop<utilitiesMenu>},
    {13, kEntryColumn, 'O', "OTHER PERMITS", showOtherPermits},
    {14, kEntryColumn, 'H', "HELP", thenMainLoop<runHelp>},
    {16, kEntryColumn, 'Q', "QUIT", thenMainLoop<exitConfirmation>},
    {24, 60, 'A', "About KIVARO61", thenMainLoop<showAbout>},
};

void drawMainMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    const std::string& title = ctx.state.config.jurisdictionTitle;
    screen.printAt(1, 5, dateText(ctx.clock().today()));
    screen.printAt(2, static_cast<int>(roundHalfEven(41 - static_cast<double>(title.size()) / 2)),
                   title);
    printTexts(screen, {{3, 33, "BUILDING PERMIT"}, {4, 36, "MAIN MENU"}});

    // A double frame, shaded to the right and below.
    screen.printAt(5, kBoxColumn, "\xC9" + repeat('\xCD', kBoxInside) + "\xBB");
    for (int row = 6; row <= 17; ++row) {
        screen.printAt(row, kBoxColumn, "\xBA" + repeat(' ', kBoxInside) + "\xBA\xDB");
    }
    screen.printAt(18, kBoxColumn, "\xC8" + repeat('\xCD', kBoxInside) + "\xBC\xDB");
    screen.printAt(19, kBoxColumn + 1, repeat('\xDF', kBoxInside + 2));
    paint(screen, Role::Prompt);
    screen.printAt(21, 30, "PRESS LETTER TO SELECT");
    paint(screen, Role::Menu);
    drawEntries(screen, kEntries);
}

}  // namespace

MenuExit mainMenu(Context& ctx) {
    drawMainMenu(ctx);
    // A key the menu does not offer: the main loop runs the whole start-up again and redraws it.
    const auto* action = pressedAction(ctx.keyboard(), kEntries);
    return action ? (*action)(ctx) : MenuExit::EnterMainLoop;
}

}  // namespace kv
