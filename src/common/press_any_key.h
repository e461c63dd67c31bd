#pragma once

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace kv {

// "press any key..." at row 24, column 50, the cursor left after it, then a wait for any key.
void pressAnyKey(Screen& screen, Keyboard& keyboard);

}  // namespace kv
