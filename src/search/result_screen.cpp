#include "search/result_screen.h"

#include <vector>

#include "common/list_line.h"
#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "history/history_page.h"
#include "permits/permit_summary.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "records/permit_file.h"

namespace kv {
namespace {

// Each name and each part of the address is placed where the one before it ends, so that the
// line is put together in place for each of thousands of hits.
std::string hitLine(const SearchResultRecord& hit) {
    const std::string_view first = hit.ownerFirstName.trimmedView();
    const std::string_view number = hit.streetNumber.trimmedView();
    const auto after = [](int column, std::string_view text) {
        return column + static_cast<int>(text.size());
    };
    ListLine line;
    line.at(2, hit.permitNumber.view())
        .at(10, first)
        .at(after(10, first), " ")
        .at(after(11, first), hit.ownerLastName.trimmedView())
        .at(40, number)
        .at(after(40, number), " ")
        .at(after(41, number), hit.streetName.view())
        .at(78, hit.improvementType.view());
    return line.text();
}

// Under the list there is no permit to turn over: B is not shown.
void drawListKeys(Screen& screen, const ResultBars& bars) {
    std::vector<MenuEntry<ResultKey>> keys;
    for (MenuEntry<ResultKey> key : bars.keys) {
        if (key.action == ResultKey::SeeBack) continue;
        key.column += bars.list.column - bars.permit.column;
        keys.push_back(key);
    }
    drawKeyLine(screen, bars.list, keys, Role::Menu);
}

// The number typed at "VIEW WHICH PERMIT ? " under the list, asked until it is in the range.
double askWhichPermit(Context& ctx, const ResultList& results) {
    Screen& screen = ctx.screen();
    for (;;) {
        showResultList(ctx, results);
        paint(screen, Role::Prompt);
        screen.printAt(25, 13, repeat(' ', 60));
        screen.locate(25, 30);
        const double number = numericValue(ctx.keyboard().itemAnswer("VIEW WHICH PERMIT ", true));
        paint(screen, Role::Menu);
        if (ctx.state.inPermitRange(number)) return number;
        screen.printAt(25, 30, repeat(' ', 25));
    }
}

}  // namespace

std::string searchCompletedLine(std::int32_t hits) {
    return "            -------- SEARCH COMPLETED - ITEMS RECOVERED (" + numberText(hits) +
           ") --------";
}

void showScanIndicator(Screen& screen, std::string_view indicator) {
    screen.cls();
    paint(screen, Role::Attention);
    screen.printAt(25, 34, indicator);
    paint(screen, Role::Menu);
    screen.locate(1, 1);
}

void showResultList(Context& ctx, const ResultList& results) {
    Screen& screen = ctx.screen();
    paint(screen, Role::Menu);
    // Run again after a fault, the list is drawn afresh.
    ctx.recovery.run(Step::SearchReadResult, [&] {
        screen.cls();
        screen.printLine(ListLine()
                             .at(1, "PERMIT")
                             .at(13, "OWNERS NAME")
                             .at(40, "JOB ADDRESS")
                             .at(75, "TYPE")
                             .text());
        results.visitDescending(
            [&](const SearchResultRecord& hit) { screen.printLine(hitLine(hit)); });
    });
    screen.print(searchCompletedLine(results.hits()));
}

void notFoundScreen(Context& ctx, Sought sought) {
    Screen& screen = ctx.screen();
    screen.cls();
    if (sought == Sought::Address) {
        screen.printAt(10, 20, "ADDRESS NOT FOUND IN PERMIT RANGE SEARCHED.");
    } else {
        screen.printAt(10, 21, "NAME NOT FOUND IN PERMIT RANGE SEARCHED.");
    }
    screen.printAt(11, 23, "PRESS ANY KEY TO RETURN TO MAIN MENU.");
    ctx.keyboard().getKey();
    returnToMainLoop(ctx.machine);
}

void choosePermitToView(Context& ctx, const ResultList& results) {
    RunState& state = ctx.state;
    double number = 0;
    if (results.hits() == 1) {
        ctx.recovery.run(Step::SearchReadResult,
                         [&] { number = numericValue(results.read(1).permitNumber.str()); });
    }
    // A single hit without a number of the range (a slot the full search repaired) is asked
    // for like several, rather than read from a slot that does not exist.
    if (results.hits() != 1 || !state.inPermitRange(number)) number = askWhichPermit(ctx, results);

    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    ctx.recovery.run(Step::SearchOpenPermitFile, [&] { file.open(); });
    ctx.recovery.run(Step::SearchReadChosenPermit,
                     [&] { file.readInto(slotForValue(number, state.recordBase), state.record); });
}

ResultView resultKeys(Context& ctx, ResultList& results, const ResultBars& bars,
                      ResultCaller caller) {
    Screen& screen = ctx.screen();
    RunState& state = ctx.state;
    showResultList(ctx, results);
    drawListKeys(screen, bars);
    state.returnCode = 1;
    ResultView view = ResultView::ListOnly;
    const auto showPermit = [&] {
        showSummaryPage(screen, state.record);
        drawKeyLine(screen, bars.permit, bars.keys, Role::Plain);
    };
    for (;;) {
        switch (chosenAction(ctx.keyboard(), bars.keys)) {
            case ResultKey::Leave:
                return view;
            case ResultKey::View:
                choosePermitToView(ctx, results);
                showPermit();
                state.returnCode = 0;
                view = ResultView::Permit;
                break;
            case ResultKey::MainMenu:
                closeAllFiles(ctx.machine);
                state.returnCode = 0;
                ctx.recovery.run(Step::SearchDeleteResults, [&] { results.remove(); });
                returnToMainLoop(ctx.machine);
            case ResultKey::SeeBack:
                // With only the list on screen there is no permit to turn over.
                if (view == ResultView::ListOnly) break;
                state.returnCode = static_cast<int>(caller);
                historyPage(ctx, state.record.permitNumber.str());
                showPermit();
                break;
        }
    }
}

}  // namespace kv
