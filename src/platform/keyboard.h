#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_source.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/speaker.h"

// The keyboard as the flows use it: single keystrokes without echo, the typed-ahead test, the
// ordinary line editor, item answers, and the trapping of chosen keys.
namespace kv {

// What a trapped key does when it is pressed.
enum class TrapAction {
    Swallow,  // the key has no effect at all: the wait goes on as if it had not been pressed
    Unwind,   // the key is delivered to the flow that armed it, as a FunctionKeyTrap
};

// Thrown when a key trapped with TrapAction::Unwind is pressed: at once during a keystroke
// wait, and after Enter during a typed line (whose answer is then dropped).
struct FunctionKeyTrap {
    KeyCode key;
};

enum class LineEnd {
    NextRow,  // Enter moves the cursor to column 1 of the next row, unless that would scroll
    Stay,     // the cursor stays after the echo
};

class Keyboard {
  public:
    Keyboard(KeySource& source, Screen& screen, Speaker& speaker)
        : source_(source), screen_(screen), speaker_(speaker) {}

    // Waits for one keystroke, without echo.
    Key getKey();
    // Waits for one of the offered keys (capitals; a small letter counts as its capital) and
    // returns it; every other key is ignored.
    char choice(std::string_view offered);
    bool keyWaiting() { return source_.keyWaiting(); }

    // Before the next wait for a key, and before each one after it until note says it has been
    // shown (returns true), note may lay something over the screen as it stands. A later note
    // takes the place of one not yet shown.
    void beforeNextWait(std::function<bool()> note) { note_ = std::move(note); }

    void trap(KeyCode key, TrapAction action) { traps_[key] = action; }
    void untrap(KeyCode key) { traps_.erase(key); }
    std::optional<TrapAction> trapped(KeyCode key) const;

    // The ordinary line editor: typed characters are echoed at the cursor in the current
    // colours, Backspace takes back the last one, Enter ends the line. At most 255 characters.
    // A typed line never moves the screen up: the echo stops at the last cell it can reach
    // without scrolling (each character past it beeps), and on the bottom row of the text window
    // and on row 25 Enter leaves the cursor after the echo.
    std::string lineInput(LineEnd end = LineEnd::NextRow);

    // Item answer: shows the prompt (and "? " when asked), reads a line and takes one item
    // from it; an unreadable answer shows "Redo from start" and the prompt again.
    std::string itemAnswer(std::string_view prompt, bool question);
    // A whole number from -32768 to 32767 in the same way (rounded, halves to even).
    int wholeNumberAnswer(std::string_view prompt, bool question);
    // Line answer: shows the prompt and returns the whole line as typed.
    std::string lineAnswer(std::string_view prompt);

  private:
    Key waitKey();
    std::optional<Key> filter(const Key& key, bool deferUnwind);
    std::string readAnswerLine(std::string_view prompt, bool question);
    void redoFromStart();

    KeySource& source_;
    Screen& screen_;
    Speaker& speaker_;
    std::map<KeyCode, TrapAction> traps_;
    std::optional<KeyCode> deferred_;
    std::function<bool()> note_;
};

// Arms keys for the lifetime of a scope and puts back what was armed before.
class TrapScope {
  public:
    TrapScope(Keyboard& keyboard, std::initializer_list<KeyCode> keys, TrapAction action);
    ~TrapScope();
    TrapScope(const TrapScope&) = delete;
    TrapScope& operator=(const TrapScope&) = delete;

  private:
    Keyboard& keyboard_;
    std::vector<std::pair<KeyCode, std::optional<TrapAction>>> previous_;
};

}  // namespace kv
