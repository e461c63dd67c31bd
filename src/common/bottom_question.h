#pragma once

#include <string_view>

#include "common/palette.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace kv {

// A yes/no question on row 25, over what is on screen; no frame and nothing cleared.
struct BottomQuestion {
    int column;
    std::string_view text;
    Role role;
    Role after;  // the colours in effect once the question is shown
};

// Shows the question and waits: true for Y, false for N (either case), other keys ignored.
bool yesAtBottom(Screen& screen, Keyboard& keyboard, const BottomQuestion& question);

}  // namespace kv
