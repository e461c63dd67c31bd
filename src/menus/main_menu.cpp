#include "menus/main_menu.h"

#include <string>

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

void drawMainMenu(Context& ctx) {
    Screen& screen = ctx.screen();
    const std::string& title = ctx.state.config.jurisdictionTitle;
    screen.printAt(1, 5, dateText(ctx.clock().today()));
    screen.printAt(2, static_cast<int>(roundHalfEven(41 - static_cast<double>(title.size()) / 2)),
                   title);
    printTexts(screen, {{3, 33, "BUILDING PERMIT"}, {4, 36, "MAIN MENU"}});

    static constexpr const char* kRows[] = {
        "",
        "      E - ENTER NEW PERMIT   ",
        "      V - VIEW OLD PERMIT    ",
        "      S - SEARCH             ",
        "      R - REPORT             ",
        "      I - INSPECTION         ",
        "      U - UTILITIES          ",
        "      O - OTHER PERMITS      ",
        "      H - HELP               ",
        "",
        "      Q - QUIT               ",
        "",
    };
    screen.printAt(5, kBoxColumn, "\xC9" + repeat('\xCD', 29) + "\xBB");
    int row = 6;
    for (const char* entry : kRows) {
        const std::string inside = *entry ? std::string(entry) : repeat(' ', 29);
        screen.printAt(row++, kBoxColumn, "\xBA" + inside + "\xBA\xDB");
    }
    screen.printAt(18, kBoxColumn, "\xC8" + repeat('\xCD', 29) + "\xBC\xDB");
    screen.printAt(19, kBoxColumn + 1, repeat('\xDF', 31));
    paint(screen, Role::Prompt);
    screen.printAt(21, 30, "PRESS LETTER TO SELECT");
    paint(screen, Role::Menu);
    screen.printAt(24, 60, "A - About KIVARO61");
}

}  // namespace

MenuExit mainMenu(Context& ctx) {
    drawMainMenu(ctx);
    const Key key = ctx.keyboard().getKey();
    switch (key.upper()) {
        case 'E':
            newPermitEntry(ctx);
            break;
        case 'V':
            permitView(ctx);
            break;
        case 'R':
            reportMenu(ctx);
            break;
        case 'S':
            searchMenu(ctx);
            break;
        case 'I':
            inspectionMenu(ctx);
            break;
        case 'U':
            utilitiesMenu(ctx);
            break;
        case 'A':
            showTextFile(ctx, ctx.state.dataFile("info.txt"), Step::ShowAboutText);
            break;
        case 'H':
            handOver(ctx, "HELP", Step::HandOverToHelp);
            break;
        case 'O':
            otherPermitModulesScreen(ctx);
            return MenuExit::EnterDataDirectory;
        case 'Q':
            exitConfirmation(ctx);
            break;
        default:
            break;  // the main loop runs the whole start-up again and redraws the menu
    }
    return MenuExit::EnterMainLoop;
}

}  // namespace kv
