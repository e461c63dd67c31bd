#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/menu.h"
#include "runtime/context.h"
#include "search/result_list.h"

// The screens of a search result, shared by the search menu and the inspection request: the
// list, the not-found screen, the choice of a permit to view and the keys over them. Each caller
// brings its own key bars.
namespace kv {

// The keys over a result, each with its caller's label.
enum class ResultKey {
    Leave,     // S: back to the caller
    View,      // V: choose a permit and view it
    MainMenu,  // M: the list deleted, the main loop
    SeeBack,   // B: page 2 of the permit on view
};

// The key lines of one caller on row 25: under a permit opened from the list, the keys at their
// columns; under the list, the same keys but B, moved to the list's strip.
struct ResultBars {
    EntryStrip list;
    EntryStrip permit;
    std::array<MenuEntry<ResultKey>, 4> keys;
};

// Who shows the result; the numbers are the returnCode while page 2 of a permit opened from the
// list is open.
enum class ResultCaller {
    Search = 2,   // the search menu
    Request = 3,  // the inspection request
};

// What is on screen when the result keys hand back to their caller.
enum class ResultView {
    ListOnly,  // no permit was opened from the list (returnCode 1)
    Permit,    // a permit from the list is on view (returnCode 0)
};

// "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 3 ) --------", on screen and paper.
std::string searchCompletedLine(std::int32_t hits);

// What a scan shows while it runs: the screen cleared, the indicator blinking at row 25, column
// 34, then blue on white and the cursor at the top left.
void showScanIndicator(Screen& screen, std::string_view indicator);

// Blue on white, the screen cleared: the heading row, then one line per hit from the last record
// to the first (ascending permit order), then the count line. There is no paging: a long list
// scrolls and its first lines leave the screen.
void showResultList(Context& ctx, const ResultList& results);

// What a search looked for, as its not-found screen names it.
enum class Sought {
    Name,     // the name search, and the full search too
    Address,  // the address search
};

// "NAME NOT FOUND IN PERMIT RANGE SEARCHED." (or "ADDRESS NOT FOUND ..."): any key returns to
// the main loop.
[[noreturn]] void notFoundScreen(Context& ctx, Sought sought = Sought::Name);

// The permit to view into the record buffer: the only hit at once; otherwise the list again
// with "VIEW WHICH PERMIT ? " on row 25 until a number from firstPermitNumber to
// highestPermitNumber is typed, listed or not.
void choosePermitToView(Context& ctx, const ResultList& results);

// The result keys: the list with its bar (returnCode 1); V chooses a permit and shows it on the
// summary page with the permit bar (returnCode 0); B, once a permit is on view, opens its page 2
// (returnCode the caller's number, kept after it) and shows the permit again when page 2
// returns; M deletes the list and returns to the main loop. S hands back to the caller, saying
// what is on screen.
ResultView resultKeys(Context& ctx, ResultList& results, const ResultBars& bars,
                      ResultCaller caller);

}  // namespace kv
