#pragma once

#include <cstdint>

// How a PC text attribute looks on a terminal. The PC numbers its colours black, blue, green,
// cyan, red, magenta, brown, white (8-15 the bright ones); the terminal's numbers (ANSI, as
// curses' COLOR_ constants) go black, red, green, yellow, blue, magenta, cyan, white.
namespace kv {

enum class ColorDepth {
    Sixteen,  // 16 colours or more: bright foregrounds and borders as colours of their own
    Eight,    // 8 colours: a bright foreground is shown bold
    None,     // no colours: bright is bold, a coloured background is reverse video
};

enum class BlinkStyle {
    Terminal,  // blinking cells carry the terminal's blink attribute
    Soft,      // the backend blinks them itself, by hiding their characters every other phase
};

// The terminal colour number for a PC colour number 0-15.
int terminalColor(int pcColor);

struct CellLook {
    int foreground = 7;  // terminal colour numbers
    int background = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool hidden = false;  // the character is not drawn: a soft blink's dark phase

    bool operator==(const CellLook&) const = default;
};

// Pre: attribute is a cell's attribute byte (bit 7 blink, bits 4-6 background, 0-3 foreground).
// blinkPhaseOn: the soft blink's current phase (the characters are shown).
CellLook cellLook(std::uint8_t attribute, ColorDepth depth, BlinkStyle blink, bool blinkPhaseOn);

// The terminal colour for the border around the 80x25 area (PC colour 0-15).
int borderColor(int pcColor, ColorDepth depth);

}  // namespace kv
