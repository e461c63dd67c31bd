/*
 * Runs the search menu as an endless loop: the chosen search fills a new result list, then the
 * hits and their keys are shown until the user wants another search. A search that was quit goes
 * straight back to the menu, without the beep or the result screens. The loop is left by
 * exception, such as the one returnToMainLoop throws, so nothing after such a call runs.
 */
#include "search/search_menu.h"

#include "common/menu_screen.h"
#include "platform/keyboard.h"
#include "search/address_search.h"
#include "search/full_search.h"
#include "search/name_search.h"
#include "search/result_list.h"
#include "search/result_screen.h"

namespace kv {
namespace {

// Under the list the keys move by the difference of the strips' columns, 14 - 6 = 8: S goes from
// column 8 to 16, M from 47 to 55.
constexpr ResultBars kSearchBars{{25, 14, 56},
                                 {25, 6, 71},
                                 {{{25, 8, 'S', "SEARCH MORE", ResultKey::Leave},
                                   {25, 27, 'V', "VIEW PERMITS", ResultKey::View},
                                   {25, 47, 'M', "MAIN MENU", ResultKey::MainMenu},
                                   {25, 63, 'B', "SEE BACK", ResultKey::SeeBack}}}};

enum class Came { Back, Abandoned };

Came byName(Context& ctx, ResultList& results) {
    if (nameSearch(ctx, results) == NameSearchEnd::BothBlank) returnToMainLoop(ctx.machine);
    return Came::Back;
}

// Abandoned when the full search was quit.
Came byAnyField(Context& ctx, ResultList& results) {
    // Made anew for each call, so no condition of an earlier full search carries over.
    SearchConditions conditions;
    return fullSearch(ctx, results, conditions) == FullSearchEnd::Quit ? Came::Abandoned
                                                                       : Came::Back;
}

Came byAddress(Context& ctx, ResultList& results) {
    if (addressSearch(ctx, results) == AddressSearchEnd::NoStreetName) {
        returnToMainLoop(ctx.machine);
    }
    return Came::Back;
}

// A search of the menu and the words of its not-found screen.
struct Search {
    Came (*run)(Context&, ResultList&);
    Sought sought;
};

// Q has no search: it returns to the main loop.
constexpr MenuEntry<Search> kEntries[] = {
    {10, 30, 'N', "NAME SEARCH (QUICK)", {byName, Sought::Name}},
    {11, 30, 'F', "FULL SEARCH", {byAnyField, Sought::Name}},
    {12, 30, 'A', "ADDRESS SEARCH", {byAddress, Sought::Address}},
    {13, 30, 'Q', "QUIT THIS SECTION", {nullptr, Sought::Name}},
};

}  // namespace

void searchMenu(Context& ctx) {
    RunState& state = ctx.state;
    for (;;) {
        drawMenu(ctx.screen(), " SELECT TYPE OF SEARCH", 8, 35, kEntries);
        closeAllFiles(ctx.machine);
        const Search& search = chosenAction(ctx.keyboard(), kEntries);
        // Must stand before the call below, which would otherwise go through Q's null pointer.
        if (!search.run) returnToMainLoop(ctx.machine);

        ResultList results(ctx);
        if (search.run(ctx, results) == Came::Abandoned) {
            state.returnCode = 0;
            continue;
        }
        ctx.speaker().beep();
        // notFoundScreen does not return, so the result keys below have at least one hit to work
        // on.
        if (results.hits() == 0) notFoundScreen(ctx, search.sought);
        resultKeys(ctx, results, kSearchBars, ResultCaller::Search);
        // S on the list: a new search.
        closeAllFiles(ctx.machine);
        // Serves S, the one key on which resultKeys returns; M deletes the list there and leaves
        // by exception.
        ctx.recovery.run(Step::SearchDeleteResults, [&] { results.remove(); });
        state.returnCode = 0;
    }
}

}  // namespace kv
