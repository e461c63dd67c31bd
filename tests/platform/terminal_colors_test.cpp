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

// ANSI numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
TEST(TerminalColors, PcColoursBecomeTheirAnsiNumbers) {
    const int ansiForPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc)
        EXPECT_EQ(terminalColor(pc), ansiForPc[pc]) << "PC colour " << pc;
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
