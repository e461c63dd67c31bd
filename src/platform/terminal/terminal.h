#pragma once

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/screen.h"
#include "platform/terminal/terminal_options.h"

struct screen;  // curses' SCREEN

// The real terminal on standard input and output. Setting it up and putting it back are paired
// here and nowhere else: the constructor and destructor, suspend() and resume(), and the
// emergency restore for fatal signals (terminal_signals.h), which is prepared by the
// constructor from the same terminal description.
namespace kv {

class ScreenPainter;

// Where the terminal is: the descriptors it is read from and drawn on, and its terminfo name.
struct TerminalDevice {
    int input = STDIN_FILENO;
    int output = STDOUT_FILENO;
    std::string type;  // TERM
};

class Terminal {
  public:
    // Pre: the locale is a UTF-8 one. Throws std::runtime_error, with a message for the user,
    // when it is not, or when the device is not a terminal that curses knows. A terminal
    // smaller than 80x25 is asked to become 80x25, and given back its size at the end.
    Terminal(const TerminalOptions& options, const TerminalDevice& device);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Sends the screen as one frame, in one write with its synchronized-update markers, or
    // nothing when it would show what the last frame showed. blinkPhaseOn: the soft blink's
    // phase. Returns true when a cell on it blinks by the soft blink, so that the caller keeps
    // the phases coming.
    bool present(const Screen& screen, bool blinkPhaseOn);
    // False while the terminal is smaller than 80x25 (it then shows a message instead).
    bool fits() const;
    void bell();

    // Readable when the terminal has changed size; then call takeResize().
    int resizeNotices() const { return resizeNotices_; }
    void takeResize();
    // Where the keys come from.
    int input() const { return device_.input; }

    // Gives the terminal back as it was found, for another program, and takes it again.
    void suspend();
    void resume();

  private:
    // What a frame shows; one that would show the same as the last is not sent.
    struct Shown {
        std::array<Cell, std::size_t{kScreenRows} * kScreenColumns> cells{};
        int row = 0;
        int column = 0;
        int border = 0;
        bool blinkPhaseOn = true;
        int lines = 0;
        int columns = 0;
        bool operator==(const Shown&) const = default;
    };

    void askForFullSize();
    void takeSize();
    std::string composeFrame(const Screen& screen, bool blinkPhaseOn);
    void putBack();

    TerminalOptions options_;
    TerminalDevice device_;
    termios found_{};
    std::FILE* cursesOutput_ = nullptr;  // a descriptor of curses' own, see composeFrame()
    std::FILE* cursesInput_ = nullptr;
    int frameFile_ = -1;
    ::screen* curses_ = nullptr;
    std::unique_ptr<ScreenPainter> painter_;
    int resizeNotices_ = -1;
    bool suspended_ = false;
    std::optional<Shown> shown_;
    bool softBlinking_ = false;
    std::optional<std::pair<int, int>> sizeFound_;  // rows, columns, when asked to change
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
