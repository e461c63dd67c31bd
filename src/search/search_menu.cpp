#include "search/search_menu.h"

#include "common/menu_screen.h"
#include "platform/keyboard.h"
#include "search/full_search.h"
#include "search/name_search.h"
#include "search/result_list.h"
#include "search/result_screen.h"

namespace kv {
namespace {

constexpr ResultBars kSearchBars{
    {14, "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU  "},
    {6, "  S - SEARCH MORE    V - VIEW PERMITS    M - MAIN MENU   B - SEE BACK  "},
};

enum class Came { Back, Abandoned };

// One search chosen on the menu; Abandoned when the full search was quit.
Came runSearch(Context& ctx, char key, ResultList& results) {
    if (key == 'N') {
        if (nameSearch(ctx, results) == NameSearchEnd::BothBlank) returnToMainLoop(ctx.machine);
        return Came::Back;
    }
    SearchConditions conditions;
    return fullSearch(ctx, results, conditions) == FullSearchEnd::Quit ? Came::Abandoned
                                                                       : Came::Back;
}

}  // namespace

void searchMenu(Context& ctx) {
    RunState& state = ctx.state;
    for (;;) {
        drawMenu(ctx.screen(), " SELECT TYPE OF SEARCH", 8, 35,
                 {{10, 30, "N - NAME SEARCH (QUICK)"},
                  {11, 30, "F - FULL SEARCH"},
                  {13, 30, "Q - QUIT THIS SECTION"}});
        closeAllFiles(ctx.machine);
        const char key = ctx.keyboard().choice("NFQ");
        if (key == 'Q') returnToMainLoop(ctx.machine);

        ResultList results(ctx);
        if (runSearch(ctx, key, results) == Came::Abandoned) {
            state.returnCode = 0;
            continue;
        }
        ctx.speaker().beep();
        if (results.hits() == 0) notFoundScreen(ctx);
        resultKeys(ctx, results, kSearchBars, ResultCaller::Search);
        // S on the list: a new search.
        closeAllFiles(ctx.machine);
        ctx.recovery.run(Step::SearchDeleteResults, [&] { results.remove(); });
        state.returnCode = 0;
    }
}

}  // namespace kv
