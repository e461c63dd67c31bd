#pragma once

#include "platform/speaker.h"
#include "platform/terminal/terminal.h"

namespace kv {

// The speaker of a terminal is its bell: a beep rings it, and so does a tone, whatever its
// pitch and length (a terminal has no way to play one).
class TerminalSpeaker final : public Speaker {
  public:
    explicit TerminalSpeaker(Terminal& terminal) : terminal_(terminal) {}
    void beep() override { terminal_.bell(); }
    void tone(int hz, int ticks) override;

  private:
    Terminal& terminal_;
};

}  // namespace kv
