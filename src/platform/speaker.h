#pragma once

namespace kv {

class Speaker {
  public:
    virtual ~Speaker() = default;
    virtual void beep() = 0;
    // A tone of hz for ticks of the PC timer (18.2 a second).
    virtual void tone(int hz, int ticks) = 0;
};

}  // namespace kv
