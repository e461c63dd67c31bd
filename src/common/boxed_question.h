#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/menu.h"
#include "common/palette.h"
#include "common/title_box.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

// A framed question on a screen of its own: the screen cleared, the title box, the lines of the
// question, then a wait for one of its answers.
namespace kv {

// One text of a screen, in its role.
struct RoleText {
    Role role;
    int row;
    int column;
    std::string_view text;
};

// Whether clearing the page sets the border of its role or keeps the one in effect.
enum class Border { Kept, Set };

template <class Answer>
struct BoxedQuestion {
    Role page;  // the screen is cleared and the box drawn in it
    Border border;
    std::string_view title;
    int height;
    int width;
    std::span<const RoleText> lines;
    // Drawn in the prompt colours after the lines, each at its place or all on the strip; an
    // answer without a label is not drawn (the lines name it, as "(Y/N)" does).
    std::span<const MenuEntry<Answer>> answers;
    Role waitsIn;  // the colours in effect while the question waits, and after it
    std::optional<EntryStrip> strip = std::nullopt;
    // The answer of every key that no answer names; without it such keys are ignored.
    std::optional<Answer> otherKeys = std::nullopt;
};

template <class Answer>
Answer askInBox(Screen& screen, Keyboard& keyboard, const BoxedQuestion<Answer>& question) {
    if (question.border == Border::Set) {
        paintPage(screen, question.page);
    } else {
        paint(screen, question.page);
    }
    screen.cls();
    titleBox(screen, question.title, question.height, question.width);
    for (const RoleText& line : question.lines) {
        paint(screen, line.role);
        screen.printAt(line.row, line.column, line.text);
    }
    if (!question.answers.empty() && !question.answers.front().label.empty()) {
        paint(screen, Role::Prompt);
        if (question.strip) {
            drawStrip(screen, *question.strip, question.answers);
        } else {
            drawEntries(screen, question.answers);
        }
    }
    paint(screen, question.waitsIn);
    if (!question.otherKeys) return chosenAction(keyboard, question.answers);
    const Answer* const answer = pressedAction(keyboard, question.answers);
    return answer ? *answer : *question.otherKeys;
}

}  // namespace kv
