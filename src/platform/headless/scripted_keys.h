#pragma once

#include <deque>
#include <functional>
#include <variant>

#include "platform/key_source.h"

namespace kv {

// A point in a key script where the screen is to be recorded.
struct Snap {
    bool operator==(const Snap&) const = default;
};
using ScriptItem = std::variant<Key, Snap>;

// Thrown when the program waits for a key and the script has none left.
struct ScriptExhausted {};

// Keys from a script. A snapshot point is taken when the program next waits for a key; the keys
// after it count as typed after that moment, so they are not typed ahead of it. When the program
// waits and the script is used up, onEnd (when given) runs before ScriptExhausted is thrown: the
// last snapshot is taken while the program still waits, before anything of it unwinds.
class ScriptedKeys final : public KeySource {
  public:
    ScriptedKeys(std::deque<ScriptItem> script, std::function<void()> onSnap,
                 std::function<void()> onEnd = {})
        : script_(std::move(script)), onSnap_(std::move(onSnap)), onEnd_(std::move(onEnd)) {}

    Key waitKey() override;
    bool keyWaiting() override;

  private:
    std::deque<ScriptItem> script_;
    std::function<void()> onSnap_;
    std::function<void()> onEnd_;
};

}  // namespace kv
