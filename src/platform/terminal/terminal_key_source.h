#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/key_decoder.h"
#include "platform/key_source.h"
#include "platform/screen.h"
#include "platform/terminal/terminal.h"

// Keystrokes from the real keyboard: the bytes of the terminal's input through the key decoder.
// Each wait for a key first shows the screen as it stands, as one frame. While the terminal is
// too small for the screen, keys are typed blind and dropped, but Q and Ctrl-C leave.
namespace kv {

// Thrown when the terminal has gone away (end of input), so that the program can end.
struct TerminalGone {};

// Thrown when the user leaves at the message of a terminal too small for the screen (Q or
// Ctrl-C), so that the program ends without going on with what it was doing.
struct TerminalLeft {};

class TerminalKeySource final : public KeySource {
  public:
    TerminalKeySource(Terminal& terminal, const Screen& screen)
        : terminal_(terminal), screen_(screen) {}

    Key waitKey() override;
    bool keyWaiting() override;

  private:
    // Waits up to timeoutMs (-1: for ever) for input or a size change, and takes it in.
    void waitForInput(int timeoutMs);
    void readInput();
    void take(const std::vector<Key>& keys);
    int millisecondsSinceLastFeed();
    int blinkWaitMs(bool softBlinking);

    using Clock = std::chrono::steady_clock;
    Terminal& terminal_;
    const Screen& screen_;
    KeyDecoder decoder_;
    std::deque<Key> keys_;
    Clock::time_point lastFeed_ = Clock::now();
    bool blinkPhaseOn_ = true;
    std::optional<Clock::time_point> nextBlinkPhase_;
};

}  // namespace kv
