#include "search/full_search.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "common/title_box.h"
#include "entry/edit_field.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "search/full_search_scan.h"

namespace kv {
namespace {

constexpr std::string_view kQuitLabel = "QUIT THIS SECTION";
// The choices of the dialog's menus: each says whether the dialog goes on.
using GoesOn = std::function<bool()>;
constexpr std::size_t kDateLength = 10;

// A bound written as a number with a leading blank, or its minus sign.
std::string boundText(std::int32_t bound) {
    return bound < 0 ? std::to_string(bound) : " " + std::to_string(bound);
}

std::int32_t wholeValue(std::string_view answer) {
    const std::int64_t value = roundHalfEven(numericValue(answer));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The dialog from the number range to the parameters, filling the conditions as it goes. Each
// step says false when the user quits there.
class FullSearchDialog {
  public:
    FullSearchDialog(Context& ctx, SearchConditions& conditions)
        : ctx_(ctx), screen_(ctx.screen()), state_(ctx.state), c_(conditions) {}

    bool chooseRange() {
        const std::string normal =
            "NORMAL RANGE ( LAST" + numberText(state_.config.normalRangeSize) + ")";
        const MenuEntry<GoesOn> entries[] = {
            {10, 30, 'A', "ALL PERMITS", [&] { return takeRange(state_.firstPermitNumber()); }},
            {11, 30, 'N', normal, [&] { return takeRange(normalRangeBottom()); }},
            {12, 30, 'S', "SELECT A RANGE", [&] { return askForRange(); }},
            {13, 30, 'Q', kQuitLabel, [] { return false; }},
        };
        drawMenu(screen_, " SELECT NUMBER RANGE TO SEARCH", 6, 39, entries);
        // Before the first permit is saved no number can be typed into a range, and the range
        // screen has no way out: S waits like a key not offered.
        const bool anyPermit = state_.highestPermitNumber >= state_.firstPermitNumber();
        const MenuEntry<GoesOn>* const select = &entries[2];
        return chosenAction(ctx_.keyboard(), entries, [&](const MenuEntry<GoesOn>& entry) {
            return anyPermit || &entry != select;
        })();
    }

    bool chooseDates() {
        c_.searchRangeHigh = boundText(c_.upperBound);
        c_.searchRangeLow = boundText(c_.lowerBound);
        const MenuEntry<GoesOn> entries[] = {
            {11, 21, 'A', "ALL DATES WITHIN PERMIT NUMBER RANGE",
             [&] {
                 c_.dateTestOn = false;
                 return true;
             }},
            {12, 21, 'S', "SELECT A RANGE OF DATES TO SEARCH",
             [&] {
                 c_.dateTestOn = true;
                 askForDates();
                 return true;
             }},
            {13, 21, 'Q', kQuitLabel, [] { return false; }},
        };
        drawMenu(screen_, "SELECT DATES TO SEARCH", 6, 49, entries);
        return chosenAction(ctx_.keyboard(), entries)();
    }

    // All permits of the range, or those that meet the values of the parameter screen; either
    // way with no value given the user is warned first.
    bool chooseParameters() {
        const MenuEntry<GoesOn> entries[] = {
            {11, 21, 'A', "ALL PERMITS WITHIN CHOSEN RANGE",
             [&] {
                 c_.searchParameters = {};
                 return proceedWithoutValues();
             }},
            {12, 21, 'S', "SELECTED PERMITS WITHIN RANGE",
             [&] {
                 askForParameters();
                 if (anyParameterGiven(c_.searchParameters)) return true;
                 paint(screen_, Role::Menu);
                 return proceedWithoutValues();
             }},
            {13, 21, 'Q', kQuitLabel, [] { return false; }},
        };
        drawMenu(screen_, "SELECT ALL OR SOME PERMITS WITHIN RANGE", 6, 49, entries);
        return chosenAction(ctx_.keyboard(), entries)();
    }

  private:
    std::int32_t normalRangeBottom() const {
        return state_.highestPermitNumber - state_.config.normalRangeSize;
    }

    // From the highest permit number down to bottom.
    bool takeRange(std::int32_t bottom) {
        c_.upperBound = state_.highestPermitNumber;
        c_.lowerBound = bottom;
        return true;
    }

    // Both numbers must lie in the permit range; the larger is the upper bound.
    bool askForRange() {
        paint(screen_, Role::Menu);
        screen_.cls();
        titleBox(screen_, "SELECT RANGE TO SEARCH", 6, 48);
        paint(screen_, Role::Prompt);
        std::int32_t from = 0;
        do {
            screen_.printAt(12, 23, "SEARCH FROM:           ");
            screen_.printAt(13, 36, "*****");
            from =
                wholeValue(editField(ctx_, std::to_string(state_.highestPermitNumber), 5, 12, 36));
        } while (!state_.inPermitRange(from));
        screen_.printAt(12, 36, std::to_string(from) + repeat(' ', 7));

        const std::int32_t bottom = normalRangeBottom();
        const std::string toDefault = bottom < 0 ? "0" : std::to_string(bottom);
        std::int32_t to = 0;
        do {
            screen_.printAt(12, 47, "TO:             ");
            screen_.printAt(13, 51, "*****");
            to = wholeValue(editField(ctx_, toDefault, 5, 12, 51));
        } while (!state_.inPermitRange(to));
        screen_.printAt(12, 51, std::to_string(to) + repeat(' ', 3));
        c_.upperBound = std::max(from, to);
        c_.lowerBound = std::min(from, to);
        return true;
    }

    // Only the length of a date is checked: month, day and year are taken by position.
    void askForDates() {
        Keyboard& keyboard = ctx_.keyboard();
        for (;;) {
            paint(screen_, Role::Menu);
            screen_.cls();
            titleBox(screen_, "SELECT DATES TO SEARCH", 6, 56);
            paint(screen_, Role::Prompt);
            screen_.printAt(13, 30, "** ** ****");
            screen_.locate(12, 17);
            c_.dateFrom = keyboard.lineAnswer("SEARCH FROM: ");
            if (c_.dateFrom.size() == kDateLength) break;
            ctx_.speaker().beep();
        }
        screen_.printAt(13, 54, "** ** ****");
        for (;;) {
            screen_.locate(12, 45);
            c_.dateThrough = keyboard.lineAnswer("THROUGH: ");
            if (c_.dateThrough.size() == kDateLength) break;
            ctx_.speaker().beep();
            screen_.printAt(12, 45, repeat(' ', 20));
        }
    }

    // The parameter screen until S; R asks all the values again, M restarts the program.
    void askForParameters() {
        for (;;) {
            drawParameterScreen();
            c_.searchParameters = {};
            for (std::size_t i = 0; i < kSearchParameterCount; ++i) askForParameter(i);
            // Each key says whether the values stand.
            const MenuEntry<GoesOn> keys[] = {
                {25, 19, 'S', "SEARCH", [] { return true; }},
                {25, 33, 'R', "REDO INPUT", [] { return false; }},
                {25, 51, 'M', "MAIN MENU",
                 [&]() -> bool {
                     closeAllFiles(ctx_.machine);
                     throw ProgramEnd{ProgramEnd::Kind::Restart, {}};
                 }},
            };
            paint(screen_, Role::KeyLine);
            drawStrip(screen_, {25, 18, 47}, keys);
            if (chosenAction(ctx_.keyboard(), keys)()) return;
        }
    }

    void drawParameterScreen() {
        paint(screen_, Role::Menu);
        screen_.cls();
        paint(screen_, Role::Banner);
        screen_.printAt(2, 30, "  SEARCH PARAMETERS  ");
        paint(screen_, Role::Menu);
        printTexts(screen_,
                   {{4, 8, "ENTER ONLY INFORMATION THAT IS ACCURATE AND PERTAINS TO YOUR SEARCH."},
                    {5, 8, "PARTIAL INFORMATION MAY BE ENTERED FROM THE LEFT."}});
        paint(screen_, Role::Prompt);
        for (const SearchParameter& parameter : kSearchParameters) {
            screen_.printAt(parameter.labelRow, parameter.labelColumn, parameter.label);
        }
        screen_.printAt(25, 18, repeat(' ', 48));
        paint(screen_, Role::KeyLine);
        screen_.printAt(25, 21, "  USE 'ENTER' TO MOVE THROUGH FIELDS  ");
    }

    // The value is typed over the entry place with a row of asterisks under it as wide as the
    // field; the first field's place is cleared over its full width before and after.
    void askForParameter(std::size_t i) {
        const SearchParameter& parameter = kSearchParameters[i];
        const auto width = static_cast<std::size_t>(parameter.width);
        const bool first = i == 0;
        paint(screen_, Role::Menu);
        if (first) screen_.printAt(parameter.entryRow, parameter.entryColumn, repeat(' ', width));
        screen_.printAt(parameter.entryRow + 1, parameter.entryColumn, repeat('*', width));
        screen_.locate(parameter.entryRow, parameter.entryColumn);
        std::string& value = c_.searchParameters[i];
        value = ctx_.keyboard().lineInput();
        screen_.printAt(parameter.entryRow + 1, parameter.entryColumn, repeat(' ', width));
        if (first && !value.empty())
            screen_.printAt(parameter.entryRow, parameter.entryColumn, value);
    }

    // The warning in the colour in effect; A abandons the search, C scans every permit of the
    // range (and of the dates, when chosen).
    bool proceedWithoutValues() {
        screen_.cls();
        printTexts(
            screen_,
            {{5, 5, "NO SEARCH VALUES HAVE BEEN ENTERED. IF YOU PROCEED WITH THIS SEARCH, ALL"},
             {6, 5, "PERMITS WITHIN THE SELECTED RANGE WILL BE PRINTED. ALTHOUGH THERE ARE"},
             {7, 5, "TIMES WHEN THIS FEATURE IS USEFUL, YOU MAY NOT WISH TO PROCEED."}});
        const MenuEntry<GoesOn> entries[] = {
            {9, 30, 'A', "ABORT THE SEARCH",
             [&] {
                 closeAllFiles(ctx_.machine);
                 return false;
             }},
            {10, 30, 'C', "CONTINUE", [] { return true; }},
        };
        paint(screen_, Role::Prompt);
        drawEntries(screen_, entries);
        return chosenAction(ctx_.keyboard(), entries)();
    }

    Context& ctx_;
    Screen& screen_;
    const RunState& state_;
    SearchConditions& c_;
};

FullSearchEnd quitSearch(Context& ctx) {
    ctx.state.returnCode = 4;
    return FullSearchEnd::Quit;
}

}  // namespace

FullSearchEnd fullSearch(Context& ctx, ResultList& results, SearchConditions& conditions) {
    Screen& screen = ctx.screen();
    bool& printed = ctx.state.printSearchResults;
    const MenuEntry<GoesOn> outputs[] = {
        {11, 30, 'S', "SCREEN ONLY.",
         [&] {
             printed = false;
             return true;
         }},
        {12, 30, 'P', "PRINTER AND SCREEN",
         [&] {
             printed = true;
             return true;
         }},
        {13, 30, 'Q', kQuitLabel, [] { return false; }},
    };
    drawMenu(screen, "FULL SEARCH ", 6, 35, outputs);
    paint(screen, Role::Menu);
    printTexts(screen,
               {{17, 5, "SEARCH RESULTS WILL BE DISPLAYED ON SCREEN, BUT MAY ALSO BE PRINTED. IF"},
                {18, 5, "YOU EXPECT MORE THAN 20 PERMITS TO BE RETURNED, CHOOSE PRINTER OPTION."}});
    if (!chosenAction(ctx.keyboard(), outputs)()) return quitSearch(ctx);
    return fullSearchFromRange(ctx, results, conditions);
}

FullSearchEnd fullSearchFromRange(Context& ctx, ResultList& results, SearchConditions& conditions) {
    FullSearchDialog dialog(ctx, conditions);
    if (!dialog.chooseRange() || !dialog.chooseDates() || !dialog.chooseParameters()) {
        return quitSearch(ctx);
    }
    fullSearchScan(ctx, results, conditions);
    return FullSearchEnd::Searched;
}

}  // namespace kv
