#include "common/press_any_key.h"

namespace kv {

void pressAnyKey(Screen& screen, Keyboard& keyboard) {
    screen.locate(24, 50);
    screen.print("press any key...");
    keyboard.getKey();
}

}  // namespace kv
