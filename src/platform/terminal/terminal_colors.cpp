/*
 * Turns PC text attributes into terminal colour numbers and display flags by calculation alone,
 * with no state kept between calls. Where the depth has colours, cellLook() and borderColor() mask
 * the PC colour down to what it can show and pass it through terminalColor().
 */
#include "platform/terminal/terminal_colors.h"

#include <array>

namespace kv {
namespace {

// PC black, blue, green, cyan, red, magenta, brown, white as ANSI colour numbers.
constexpr std::array<int, 8> kAnsiForPc = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

int terminalColor(int pcColor) {
    // Bit 3 is carried over and the low three bits pick the entry: PC 12 gives kAnsiForPc[4] + 8 =
    // 9.
    const int bright = pcColor & 8;
    return kAnsiForPc[static_cast<std::size_t>(pcColor & 7)] + bright;
}

CellLook cellLook(std::uint8_t attribute, ColorDepth depth, BlinkStyle blink, bool blinkPhaseOn) {
    const int foreground = attribute & 0x0F;
    // Three bits only, as bit 7 is the blink: 0x9E gives foreground 14, background 1, blinking.
    const int background = (attribute >> 4) & 0x07;
    const bool blinking = (attribute & 0x80) != 0;

    CellLook look;
    look.blink = blinking && blink == BlinkStyle::Terminal;
    look.hidden = blinking && blink == BlinkStyle::Soft && !blinkPhaseOn;
    switch (depth) {
        case ColorDepth::Sixteen:
            look.foreground = terminalColor(foreground);
            look.background = terminalColor(background);
            break;
        case ColorDepth::Eight:
            look.foreground = terminalColor(foreground & 7);
            look.background = terminalColor(background);
            look.bold = (foreground & 8) != 0;
            break;
        case ColorDepth::None:
            look.foreground = 7;
            look.background = 0;
            look.bold = (foreground & 8) != 0;
            look.reverse = background != 0;
            break;
    }
    return look;
}

int borderColor(int pcColor, ColorDepth depth) {
    switch (depth) {
        case ColorDepth::Sixteen:
            return terminalColor(pcColor & 15);
        case ColorDepth::Eight:
            // A border has no bold to fall back on, so a bright colour becomes its plain one.
            return terminalColor(pcColor & 7);
        case ColorDepth::None:
            return 0;
    }
    return 0;
}

}  // namespace kv
