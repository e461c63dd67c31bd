/*
 * waitKey() takes items off the front of the script; keyWaiting() only looks at it.
 */
#include "platform/headless/scripted_keys.h"

namespace kv {

Key ScriptedKeys::waitKey() {
    while (!script_.empty() && std::holds_alternative<Snap>(script_.front())) {
        // Popped first, so onSnap_ calling keyWaiting() finds the point already gone.
        script_.pop_front();
        onSnap_();
    }
    if (script_.empty()) {
        if (onEnd_) onEnd_();
        throw ScriptExhausted{};
    }
    const Key key = std::get<Key>(script_.front());
    script_.pop_front();
    return key;
}

bool ScriptedKeys::keyWaiting() {
    return !script_.empty() && std::holds_alternative<Key>(script_.front());
}

}  // namespace kv
