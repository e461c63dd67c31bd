#include "entry/edit_field.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/palette.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace kv {
namespace {

// The first key of a typed answer: Enter, or a character made a capital. The other named
// keys (Tab, Backspace, Home, the unarmed function keys) have no character to start an answer
// with and are passed over.
Key firstKey(Keyboard& keyboard) {
    for (;;) {
        const Key key = keyboard.getKey();
        if (key.code == KeyCode::Enter) return key;
        if (key.isChar()) return Key::character(static_cast<std::uint8_t>(key.upper()));
    }
}

}  // namespace

std::string editField(Context& ctx, std::string_view defaultAnswer, int width, int row, int column,
                      F10 f10, Overlong overlong) {
    Screen& screen = ctx.screen();
    Keyboard& keyboard = ctx.keyboard();
    const auto fieldWidth = static_cast<std::size_t>(width);

    // F7 is never given an action once an entry field has been shown; F10, the arrows of both
    // pads (the keyboard reports them alike) and Esc only while this field is entered.
    keyboard.trap(KeyCode::F7, TrapAction::Swallow);
    const TrapScope inert(keyboard,
                          {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right, KeyCode::Esc},
                          TrapAction::Swallow);
    const TrapScope redoPage(keyboard, {KeyCode::F10},
                             f10 == F10::RedoPage ? TrapAction::Unwind : TrapAction::Swallow);

    std::string shown = defaultAnswer.empty() ? std::string(2, ' ') : std::string(defaultAnswer);
    paint(screen, Role::EditField);
    screen.printAt(row, column, shown);

    const auto showAnswer = [&](std::string_view text) {
        paint(screen, Role::Prompt);
        screen.printAt(row, column, text);
    };
    const Key key = firstKey(keyboard);
    if (key.code == KeyCode::Enter) {
        showAnswer(shown);
        return shown;
    }

    screen.printAt(row, column, repeat(' ', fieldWidth));
    screen.locate(row, column);
    const std::string first(1, static_cast<char>(key.ch));
    screen.print(first);
    // The first character is already on the screen: Backspace cannot take it back.
    const std::string typed = first + keyboard.lineInput(LineEnd::Stay);
    std::string answer = overlong == Overlong::Kept && typed.size() > fieldWidth
                             ? typed
                             : padRight(typed, fieldWidth);
    showAnswer(repeat(' ', typed.size() + 1));
    showAnswer(padRight(answer, fieldWidth));
    return answer;
}

}  // namespace kv
