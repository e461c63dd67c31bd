#pragma once

#include <termios.h>

#include <memory>

#include "platform/screen.h"
#include "platform/terminal/terminal_options.h"

struct screen;  // curses' SCREEN

// The real terminal on standard input and output. Setting it up and putting it back are paired
// here and nowhere else: the constructor and destructor, suspend() and resume(), and the
// emergency restore for fatal signals (terminal_signals.h), which is prepared by the
// constructor from the same terminal description.
namespace kv {

class ScreenPainter;

class Terminal {
  public:
    // Pre: the locale is a UTF-8 one. Throws std::runtime_error, with a message for the user,
    // when it is not, or when standard input and output are not a terminal that curses knows.
    explicit Terminal(const TerminalOptions& options);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Sends the screen as one frame. blinkPhaseOn: the soft blink's phase. Returns true when a
    // cell on it blinks by the soft blink, so that the caller keeps the phases coming.
    bool present(const Screen& screen, bool blinkPhaseOn);
    // False while the terminal is smaller than 80x25 (it then shows a message instead).
    bool fits() const;
    void bell();

    // Readable when the terminal has changed size; then call takeResize().
    int resizeNotices() const { return resizeNotices_; }
    void takeResize();

    // Gives the terminal back as it was found, for another program, and takes it again.
    void suspend();
    void resume();

  private:
    void putBack();

    TerminalOptions options_;
    termios found_{};
    ::screen* curses_ = nullptr;
    std::unique_ptr<ScreenPainter> painter_;
    int resizeNotices_ = -1;
    bool suspended_ = false;
};

// The terminal suspended for the lifetime of a scope.
class TerminalSuspension {
  public:
    explicit TerminalSuspension(Terminal& terminal) : terminal_(terminal) { terminal_.suspend(); }
    ~TerminalSuspension() { terminal_.resume(); }
    TerminalSuspension(const TerminalSuspension&) = delete;
    TerminalSuspension& operator=(const TerminalSuspension&) = delete;

  private:
    Terminal& terminal_;
};

}  // namespace kv
