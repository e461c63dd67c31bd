/*
 * Asks for an owner's first and last name and lists the recent permits that fit both. Two empty
 * answers end the search before the result list is touched. Otherwise the names go into a test
 * that listMatchingPermits applies to each slot it reads, and that function does all the file
 * work.
 */
#include "search/name_search.h"

#include <string>

#include "common/numeric.h"
#include "common/palette.h"
#include "common/screen_texts.h"
#include "common/title_box.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "records/permit_file.h"
#include "search/match_rules.h"
#include "search/matching_scan.h"
#include "search/result_screen.h"

namespace kv {
namespace {

struct OwnerName {
    std::string first;
    std::string last;
};

OwnerName askForNames(Context& ctx) {
    Screen& screen = ctx.screen();
    Keyboard& keyboard = ctx.keyboard();
    paintPage(screen, Role::Menu);
    screen.cls();
    // Closed before the wait for typing; the scan opens the permit file for itself afterwards.
    closeAllFiles(ctx.machine);
    titleBox(screen, "NAME SEARCH", 10, 70);
    const std::string rangeLine = "LAST " + numberText(ctx.state.config.normalRangeSize) +
                                  " PERMITS WILL BE SEARCHED. SEARCH IS NOT CASE SENSITIVE.";
    printTexts(screen,
               {{8, 8, "NAME MUST MATCH EXACTLY, BUT YOU MAY USE A FIRST INITIAL WITHOUT A"},
                {9, 8, "PERIOD, OR PARTIAL NAMES IF YOU AREN'T SURE OF THE SPELLING. THE"},
                {10, 8, rangeLine}});
    paint(screen, Role::Prompt);
    printTexts(screen, {{13, 22, "OWNERS FIRST NAME"},
                        {14, 42, "***************"},
                        {15, 22, "OWNERS LAST NAME"},
                        {16, 42, "***************"}});
    paint(screen, Role::KeyLine);
    screen.printAt(25, 20, " ENTER BOTH BLANK TO RETURN TO MAIN MENU ");
    paint(screen, Role::Prompt);
    OwnerName name;
    screen.locate(13, 42);
    name.first = keyboard.lineInput();
    screen.locate(15, 42);
    name.last = keyboard.lineInput();
    return name;
}

}  // namespace

NameSearchEnd nameSearch(Context& ctx, ResultList& results) {
    RunState& state = ctx.state;
    const OwnerName name = askForNames(ctx);
    // One empty name does not stop the search: it is a prefix of every field, so the other name
    // alone decides.
    if (name.first.empty() && name.last.empty()) {
        state.returnCode = 1;
        return NameSearchEnd::BothBlank;
    }
    showScanIndicator(ctx.screen(), " SEARCHING ");
    const std::int32_t highSlot = slotOf(state.highestPermitNumber, state.recordBase);
    // Both ends are read: with highest permit 1500, range size 300 and record base 1000 the slots
    // run from 500 down to 200, which is 301 permits. A result below 1 is raised to 1 by the scan.
    const std::int32_t lowSlot =
        slotOf(state.highestPermitNumber - state.config.normalRangeSize, state.recordBase);
    listMatchingPermits(
        ctx, results, highSlot, lowSlot,
        {Step::NameSearchOpenPermitFile, Step::NameSearchReadSlots},
        [&](const PermitRecord& permit) {
            // Both tests must hold: "j" and "smi" find JOHN SMITH but not MARY SMITH.
            return matches(MatchRule::PrefixAnyCase, name.first, permit.owner.firstName.view()) &&
                   matches(MatchRule::PrefixAnyCase, name.last, permit.owner.lastName.view());
        });
    return NameSearchEnd::Searched;
}

}  // namespace kv
