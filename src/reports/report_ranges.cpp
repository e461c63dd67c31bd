/*
 * Asks for the dates and the permit numbers a report covers, and shows the notice for the wait.
 * Both dialogs return an empty optional when the report is not to go on, so a caller tests the
 * result before using it. The permit dialog offers defaults through typedPermit, checks typed
 * answers with withinIssued, and turns them into numbers only at the end.
 */
#include "reports/report_ranges.h"

#include "common/numeric.h"
#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/text.h"
#include "common/title_box.h"

namespace kv {
namespace {

constexpr std::string_view kDateMask = "** ** ****";
constexpr std::size_t kStrictDateLength = 10;

void clearBlueOnWhite(Screen& screen) {
    paint(screen, Role::Menu);
    screen.cls();
}

std::string askDate(Context& ctx, int row, int column, std::string_view prompt) {
    ctx.screen().locate(row, column);
    return ctx.keyboard().itemAnswer(prompt, false);
}

// mm, dd and yyyy joined by "-", whatever separators were typed. Pre: 10 characters.
std::string withDashes(const std::string& date) {
    // Characters 2 and 5 are dropped, whatever they are: 03/15/1994 gives 03, 15 and 1994, so
    // 03-15-1994.
    return date.substr(0, 2) + "-" + date.substr(3, 2) + "-" + date.substr(date.size() - 4);
}

// Enter, or the character that starts a typed answer; other named keys are passed over.
Key firstKey(Keyboard& keyboard) {
    for (;;) {
        const Key key = keyboard.getKey();
        if (key.code == KeyCode::Enter || key.isChar()) return key;
    }
}

// Shows the default in the edit-field colours and waits: empty for Enter, which keeps the
// default; a character is the first of a typed answer, read to its end.
std::optional<std::string> typedPermit(Context& ctx, int row, int column,
                                       const std::string& defaultAnswer) {
    // An empty result differs from an empty text: it tells the caller that Enter was pressed and
    // the default stands.
    Screen& screen = ctx.screen();
    paint(screen, Role::EditField);
    screen.printAt(row, column, defaultAnswer);
    paint(screen, Role::Prompt);
    const Key key = firstKey(ctx.keyboard());
    if (key.code == KeyCode::Enter) return std::nullopt;
    screen.printAt(row, column, repeat(' ', 7));
    // The first key is already taken from the keyboard, so it is shown here and put before what
    // itemAnswer reads: 1, then 250, gives 1250.
    const std::string first(1, static_cast<char>(key.ch));
    screen.printAt(row, column, first);
    return first + ctx.keyboard().itemAnswer("", false);
}

bool withinIssued(const RunState& state, const std::string& answer) {
    return state.inPermitRange(numericValue(answer));
}

void drawPermitRangeScreen(Screen& screen) {
    clearBlueOnWhite(screen);
    titleBox(screen, "SELECT PERMIT RANGE TO SEARCH", 6, 48);
    screen.printAt(17, 5, "NUMBER RANGE MUST INCLUDE ALL PERMITS ISSUED DURING PERIOD COVERED BY");
    screen.printAt(18, 5, "REPORT. ACCEPTING THE DEFAULT VALUES WILL CAUSE THE ENTIRE DATABASE TO");
    screen.printAt(19, 5, "BE SEARCHED, WHICH MAY BE TIME CONSUMING IF THE DATABASE IS LARGE.");
}

void nothingIssuedScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    clearBlueOnWhite(screen);
    titleBox(screen, "SELECT PERMIT RANGE TO SEARCH", 6, 48);
    paint(screen, Role::Prompt);
    screen.printAt(11, 23, "NO PERMIT HAS BEEN ISSUED YET:");
    screen.printAt(12, 23, "THERE IS NOTHING TO REPORT.");
    pressAnyKey(screen, ctx.keyboard());
}

// Call it only after withinIssued has accepted the answer, or the cast may not hold the number. A
// half goes to the even number: 12.5 becomes 12.
std::int32_t whole(const std::string& answer) {
    // Within the issued numbers, so within 32 bits.
    return static_cast<std::int32_t>(roundHalfEven(numericValue(answer)));
}

}  // namespace

std::optional<Period> dateRangeDialog(Context& ctx, DateForm form) {
    Screen& screen = ctx.screen();
    for (;;) {
        clearBlueOnWhite(screen);
        titleBox(screen, "ENTER DATE RANGE FOR REPORT", 6, 56);
        paint(screen, Role::Prompt);
        // The mask lies one row below the answer and starts in its column: the prompt's 13
        // characters from column 17 put the answer at 30, and the 9 of THROUGH from column 45 put
        // it at 54.
        screen.printAt(13, 30, kDateMask);
        Period period;
        period.from = askDate(ctx, 12, 17, "SEARCH FROM: ");
        screen.printAt(13, 30, repeat(' ', kDateMask.size()));
        screen.printAt(13, 54, kDateMask);
        period.through = askDate(ctx, 12, 45, "THROUGH: ");
        // Tested before the form, so that an empty answer ends the dialog under Strict too instead
        // of asking for ever.
        if (period.from.empty() || period.through.empty()) return std::nullopt;
        if (form == DateForm::AsTyped) return period;
        // The length decides: 3/5/1994 has 8 characters and both dates are asked for again, while
        // 03/05/1994 has 10 and goes on.
        if (period.from.size() != kStrictDateLength || period.through.size() != kStrictDateLength) {
            continue;
        }
        return Period{withDashes(period.from), withDashes(period.through)};
    }
}

std::optional<PermitRange> permitRangeDialog(Context& ctx) {
    const RunState& state = ctx.state;
    // With a first number of 1 and a highest of 0 there is no number that either question could
    // accept.
    if (state.highestPermitNumber < state.firstPermitNumber()) {
        nothingIssuedScreen(ctx);
        return std::nullopt;
    }
    Screen& screen = ctx.screen();
    std::string start;
    for (;;) {
        drawPermitRangeScreen(screen);
        paint(screen, Role::Prompt);
        screen.printAt(12, 23, "SEARCH FROM:           ");
        screen.printAt(13, 36, "*****");
        const std::string highest = std::to_string(state.highestPermitNumber);
        const auto typed = typedPermit(ctx, 12, 36, highest);
        // The highest number needs no check.
        if (!typed) {
            start = highest;
            break;
        }
        start = *typed;
        if (withinIssued(state, start)) {
            screen.printAt(12, 36, start + repeat(' ', 7));
            break;
        }
    }
    // The default shown for the lower end is never negative: a first number below 0 is offered as
    // 0.
    const std::string lowest =
        state.firstPermitNumber() < 0 ? "0" : std::to_string(state.firstPermitNumber());
    std::string end;
    // A refused answer repeats only this question, and the start already accepted stays. The
    // default passes through the same check as a typed number.
    do {
        screen.printAt(12, 47, "TO:             ");
        screen.printAt(13, 51, "*****");
        end = typedPermit(ctx, 12, 51, lowest).value_or(lowest);
    } while (!withinIssued(state, end));
    screen.printAt(12, 51, end + repeat(' ', 3));

    // The scan runs downwards, so high must not be below low: answers 120 and 450 are swapped into
    // high 450 and low 120.
    PermitRange range{whole(start), whole(end)};
    if (range.high < range.low) std::swap(range.high, range.low);
    return range;
}

void preparingNotice(Context& ctx) {
    Screen& screen = ctx.screen();
    clearBlueOnWhite(screen);
    paint(screen, Role::Emphasis);
    screen.printAt(10, 26, "PREPARING REPORT. PLEASE WAIT.");
    paint(screen, Role::Prompt);
}

}  // namespace kv
