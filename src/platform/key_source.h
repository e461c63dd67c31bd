#pragma once

#include "platform/keys.h"

// Where keystrokes come from: the real terminal or a key script.
namespace kv {

class KeySource {
  public:
    virtual ~KeySource() = default;
    // Waits for the next keystroke. The screen as it stands is what the user sees meanwhile.
    virtual Key waitKey() = 0;
    // True when a keystroke has been typed ahead, so that waitKey would return at once.
    virtual bool keyWaiting() = 0;
};

}  // namespace kv
