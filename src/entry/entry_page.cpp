/*
 * Provides the common cycle of an entry page: set the page up, ask each field until its rule
 * accepts the answer, and start over on F10. Drawing relies on the colours in effect, which the
 * set-up leaves at the prompt role and editField restores after each answer. F10 travels as an
 * exception from the field to withRedoPage, so a page needs no checks of its own.
 */
#include "entry/entry_page.h"

#include <cstddef>

#include "common/money_digits.h"
#include "common/palette.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"

namespace kv {

std::string blanks(const EntryField& field) {
    return repeat(' ', static_cast<std::size_t>(field.width));
}

void showAgain(Screen& screen, const EntryField& field, std::string_view value) {
    // Blanks go first so that no end of a longer earlier text stays behind a short value.
    screen.printAt(field.row, field.column, repeat(' ', kShownAgainWidth));
    screen.printAt(field.row, field.column, value);
}

std::string askField(Context& ctx, const EntryField& field, std::string_view defaultAnswer, F10 f10,
                     const AnswerRule& rule, Refusal refusal) {
    Screen& screen = ctx.screen();
    // Each round offers the original default again, not the refused answer, and redraws the mask
    // and prompt.
    for (;;) {
        screen.printAt(field.row + 1, field.column,
                       repeat('*', static_cast<std::size_t>(field.width)));
        screen.printAt(field.promptRow, field.promptColumn, field.prompt);
        std::string answer = editField(ctx, defaultAnswer, field.width, field.row, field.column,
                                       f10, field.overlong);
        // An empty rule means that whatever editField returns is kept, padding included.
        if (!rule) return answer;
        if (auto kept = rule(answer)) return *kept;
        if (refusal == Refusal::Beep) ctx.speaker().beep();
    }
}

AnswerRule moneyRule(const EntryField& field) {
    // The width is captured by value, so the rule does not depend on the field outliving it.
    return [width = static_cast<std::size_t>(field.width)](const std::string& answer) {
        return moneyDigits(answer, width);
    };
}

void setUpEntryPage(Context& ctx, KeyLine keyLine) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Prompt);
    screen.cls();
    paint(screen, Role::KeyLine);
    if (keyLine == KeyLine::FirstPage) {
        screen.printAt(25, 17, " F8+ENTER = MAIN MENU    F9+ENTER = REDO PAGE ");
    } else {
        screen.printAt(25, 5,
                       "     F8 = MAIN MENU         F9 = REDO PERMIT         F10 = REDO PAGE     ");
    }
    paint(screen, Role::Prompt);
}

void withRedoPage(const std::function<void()>& page) {
    for (;;) {
        try {
            page();
            return;
        } catch (const FunctionKeyTrap& trap) {
            // Other keys pass through to the outer flow; newPermitEntry handles F8 and F9 there.
            if (trap.key != KeyCode::F10) throw;
        }
    }
}

}  // namespace kv
