#pragma once

#include "platform/terminal/terminal_colors.h"

// The terminal's quirks, worked out once at start-up and then only looked up.
namespace kv {

struct TerminalOptions {
    // KIVARO61_BLINK=soft: the backend blinks blinking cells itself, for terminals that ignore
    // the blink attribute. Anything else leaves blinking to the terminal.
    BlinkStyle blink = BlinkStyle::Terminal;
    // Frames are wrapped in synchronized-output mode (private mode 2026), so that a terminal
    // that knows it shows each frame whole; others ignore the unknown mode.
    bool synchronizedOutput = true;
};

TerminalOptions terminalOptionsFromEnvironment();

}  // namespace kv
