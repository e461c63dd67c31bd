/*
 * Prints the prompt, then waits in getKey and discards the key.
 */
#include "common/press_any_key.h"

namespace kv {

void pressAnyKey(Screen& screen, Keyboard& keyboard) {
    screen.printAt(24, 50, "press any key...");
    keyboard.getKey();
}

}  // namespace kv
