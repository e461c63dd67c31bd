/*
 * Reads single keys, choices and edited lines from a key source, echoing lines on the screen. Keys
 * pass through waitKey and then filter, which swallows a trapped key or throws FunctionKeyTrap;
 * lineInput holds that throw back until Enter. Item and number answers repeat their prompt until
 * the line parses. TrapScope changes the traps for its lifetime, then restores them.
 */
#include "platform/keyboard.h"

#include <cmath>

#include "platform/item_answer.h"

namespace kv {
namespace {

constexpr std::size_t kMaxLine = 255;

}  // namespace

std::optional<TrapAction> Keyboard::trapped(KeyCode key) const {
    const auto it = traps_.find(key);
    if (it == traps_.end()) return std::nullopt;
    return it->second;
}

// Pre: key was just read from the source. Returns the key when it is not trapped.
std::optional<Key> Keyboard::filter(const Key& key, bool deferUnwind) {
    if (key.code == KeyCode::Char) return key;
    const auto action = trapped(key.code);
    if (!action) return key;
    if (*action == TrapAction::Unwind) {
        if (!deferUnwind) throw FunctionKeyTrap{key.code};
        // The first trapped key of a line wins: F1 then F2 before Enter throws F1.
        if (!deferred_) deferred_ = key.code;
    }
    return std::nullopt;
}

Key Keyboard::waitKey() {
    // note_ runs before each wait until it returns true, and then is dropped.
    if (note_ && note_()) note_ = nullptr;
    return source_.waitKey();
}

Key Keyboard::getKey() {
    for (;;) {
        if (auto key = filter(waitKey(), false)) return *key;
    }
}

char Keyboard::choice(std::string_view offered) {
    for (;;) {
        const char key = getKey().upper();
        if (key != 0 && offered.find(key) != std::string_view::npos) return key;
    }
}

std::string Keyboard::lineInput(LineEnd end) {
    std::string line;
    // Grows and shrinks in step with line, so Backspace finds its cell even after the echo has
    // wrapped to another row.
    std::vector<std::pair<int, int>> positions;  // where each echoed character stands
    deferred_.reset();
    for (;;) {
        const auto key = filter(waitKey(), true);
        if (!key) continue;
        if (key->code == KeyCode::Enter) break;
        if (key->code == KeyCode::Backspace) {
            if (line.empty()) continue;
            line.pop_back();
            const auto [row, column] = positions.back();
            positions.pop_back();
            screen_.locate(row, column);
            screen_.print(" ");
            screen_.locate(row, column);
            continue;
        }
        if (!key->isChar() || line.size() >= kMaxLine) continue;
        // Refused before anything is stored: a scroll would shift the rows and make the recorded
        // positions wrong.
        if (screen_.nextByteScrolls()) {
            speaker_.beep();
            continue;
        }
        positions.emplace_back(screen_.row(), screen_.column());
        line.push_back(static_cast<char>(key->ch));
        screen_.print(std::string_view(&line.back(), 1));
    }
    if (end == LineEnd::NextRow && !screen_.lineEndScrolls()) screen_.printLine();
    // Thrown only after the cursor has moved on; the typed line is discarded.
    if (deferred_) {
        const KeyCode key = *deferred_;
        deferred_.reset();
        throw FunctionKeyTrap{key};
    }
    return line;
}

std::string Keyboard::readAnswerLine(std::string_view prompt, bool question) {
    screen_.print(prompt);
    if (question) screen_.print("? ");
    return lineInput(LineEnd::NextRow);
}

// "Redo from start" on the row below the answer, and the prompt again on the row below that.
// An answer on the bottom rows kept its row at Enter; the message still goes below it, and the
// screen moves up for it as it always did.
void Keyboard::redoFromStart() {
    // Column 1 means Enter already moved down, so no second line break is needed.
    if (screen_.column() > 1) screen_.printLine();
    screen_.printLine("Redo from start");
}

std::string Keyboard::itemAnswer(std::string_view prompt, bool question) {
    for (;;) {
        if (auto item = parseItemAnswer(readAnswerLine(prompt, question))) return *item;
        redoFromStart();
    }
}

int Keyboard::wholeNumberAnswer(std::string_view prompt, bool question) {
    for (;;) {
        if (auto value = parseNumberAnswer(readAnswerLine(prompt, question))) {
            // Rounded before the range check: 32767.4 passes as 32767, but 32768 asks again. The
            // check also keeps the cast defined.
            const double whole = std::nearbyint(*value);
            if (whole >= -32768.0 && whole <= 32767.0) return static_cast<int>(whole);
        }
        redoFromStart();
    }
}

std::string Keyboard::lineAnswer(std::string_view prompt) {
    screen_.print(prompt);
    return lineInput(LineEnd::NextRow);
}

TrapScope::TrapScope(Keyboard& keyboard, std::initializer_list<KeyCode> keys, TrapAction action)
    : keyboard_(keyboard) {
    for (KeyCode key : keys) {
        previous_.emplace_back(key, keyboard_.trapped(key));
        keyboard_.trap(key, action);
    }
}

TrapScope::~TrapScope() {
    // Undone backwards, so a key listed twice ends with its original action, which was saved
    // first.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
        if (it->second) {
            keyboard_.trap(it->first, *it->second);
        } else {
            keyboard_.untrap(it->first);
        }
    }
}

}  // namespace kv
