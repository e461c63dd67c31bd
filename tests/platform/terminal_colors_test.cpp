#include "platform/terminal/terminal_colors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace kv {

void PrintTo(const CellLook& look, std::ostream* os) {
    *os << "{fg " << look.foreground << ", bg " << look.background << (look.bold ? ", bold" : "")
        << (look.blink ? ", blink" : "") << (look.reverse ? ", reverse" : "")
        << (look.hidden ? ", hidden" : "") << "}";
}

namespace {

std::string hex(int attribute) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", attribute);
    return text;
}

// The terminal's colour numbers (ANSI X3.64 / ECMA-48 SGR 30-37, and their bright forms 8-15).
enum Ansi {
    Black,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
    BrightBlack,
    BrightRed,
    BrightGreen,
    BrightYellow,
    BrightBlue,
    BrightMagenta,
    BrightCyan,
    BrightWhite,
};

// A cell shows each of the PC's sixteen colours, as foreground and (the first eight) as
// background, in the terminal colour of the same name: brown is the terminal's dark yellow,
// grey its bright black.
TEST(TerminalColors, EveryPcColourShowsAsTheTerminalColourOfItsName) {
    const struct {
        int pc;
        const char* name;
        int shown;
    } cases[] = {
        {0, "black", Black},
        {1, "blue", Blue},
        {2, "green", Green},
        {3, "cyan", Cyan},
        {4, "red", Red},
        {5, "magenta", Magenta},
        {6, "brown", Yellow},
        {7, "white", White},
        {8, "grey", BrightBlack},
        {9, "light blue", BrightBlue},
        {10, "light green", BrightGreen},
        {11, "light cyan", BrightCyan},
        {12, "light red", BrightRed},
        {13, "light magenta", BrightMagenta},
        {14, "yellow", BrightYellow},
        {15, "bright white", BrightWhite},
    };
    for (const auto& c : cases) {
        const auto foreground = cellLook(static_cast<std::uint8_t>(c.pc), ColorDepth::Sixteen,
                                         BlinkStyle::Terminal, true);
        EXPECT_EQ(foreground.foreground, c.shown) << c.name << " as foreground";
        if (c.pc < 8) {
            const auto background = cellLook(static_cast<std::uint8_t>(c.pc << 4),
                                             ColorDepth::Sixteen, BlinkStyle::Terminal, true);
            EXPECT_EQ(background.background, c.shown) << c.name << " as background";
        }
    }
}

TEST(TerminalColors, AttributesLookAsOnThePc) {
    struct Case {
        int attribute;
        ColorDepth depth;
        CellLook look;
    };
    const Case cases[] = {
        {0x07, ColorDepth::Sixteen, {7, 0, false, false, false, false}},
        {0x17, ColorDepth::Sixteen, {7, 4, false, false, false, false}},   // white on blue
        {0x41, ColorDepth::Sixteen, {4, 1, false, false, false, false}},   // blue on red
        {0x1E, ColorDepth::Sixteen, {11, 4, false, false, false, false}},  // yellow on blue
        {0x3C, ColorDepth::Sixteen, {9, 6, false, false, false, false}},   // light red on cyan
        {0x62, ColorDepth::Sixteen, {2, 3, false, false, false, false}},   // green on brown
        {0x75, ColorDepth::Sixteen, {5, 7, false, false, false, false}},   // magenta on white
        {0x8F, ColorDepth::Sixteen, {15, 0, false, true, false, false}},   // blinking
        // Eight colours: bright foregrounds are bold.
        {0x1E, ColorDepth::Eight, {3, 4, true, false, false, false}},
        {0x09, ColorDepth::Eight, {4, 0, true, false, false, false}},
        {0x47, ColorDepth::Eight, {7, 1, false, false, false, false}},
        {0x94, ColorDepth::Eight, {1, 4, false, true, false, false}},  // blinking red on blue
        // No colours: a coloured background is reverse video.
        {0x70, ColorDepth::None, {7, 0, false, false, true, false}},
        {0x0F, ColorDepth::None, {7, 0, true, false, false, false}},
        {0x07, ColorDepth::None, {7, 0, false, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            cellLook(static_cast<std::uint8_t>(c.attribute), c.depth, BlinkStyle::Terminal, true),
            c.look)
            << "attribute " << hex(c.attribute) << ", depth " << static_cast<int>(c.depth);
    }
}

TEST(TerminalColors, SoftBlinkHidesBlinkingCellsEveryOtherPhase) {
    const auto look = [](int attribute, bool phaseOn) {
        return cellLook(static_cast<std::uint8_t>(attribute), ColorDepth::Sixteen, BlinkStyle::Soft,
                        phaseOn);
    };
    EXPECT_EQ(look(0xCE, true), (CellLook{11, 1, false, false, false, false}));
    EXPECT_EQ(look(0xCE, false), (CellLook{11, 1, false, false, false, true}));
    // Cells that do not blink stay in view.
    EXPECT_EQ(look(0x4E, false), (CellLook{11, 1, false, false, false, false}));
}

TEST(TerminalColors, BorderTakesBrightColoursWhereTheTerminalHasThem) {
    EXPECT_EQ(borderColor(1, ColorDepth::Sixteen), 4);
    EXPECT_EQ(borderColor(6, ColorDepth::Sixteen), 3);
    EXPECT_EQ(borderColor(9, ColorDepth::Sixteen), 12);
    EXPECT_EQ(borderColor(9, ColorDepth::Eight), 4);
    EXPECT_EQ(borderColor(12, ColorDepth::Eight), 1);
}

}  // namespace
}  // namespace kv
