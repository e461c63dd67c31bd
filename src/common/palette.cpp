/*
 * Finds a role's row in kPalette and turns it into colours, a letter, an attribute byte or a call
 * on the screen. The role's number is the row's index, so the compile-time checks hold the table
 * to the order of the enum. Both painting functions ask the screen for its scheme at each call.
 */
#include "common/palette.h"

namespace kv {
namespace {

constexpr bool inRoleOrder() {
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        if (static_cast<std::size_t>(kPalette[i].role) != i) return false;
    }
    return true;
}

constexpr bool lettersDiffer() {
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        // Starting j after i compares each pair once. With a shared letter, roleOfLetter would
        // return the earlier row and never reach the later one.
        for (std::size_t j = i + 1; j < kRoleCount; ++j) {
            if (kPalette[i].letter == kPalette[j].letter) return false;
        }
    }
    return true;
}

static_assert(inRoleOrder(), "the palette lists the roles in their order");
static_assert(lettersDiffer(), "each role has a letter of its own");

}  // namespace

const PaletteEntry& paletteEntry(Role role) {
    return kPalette[static_cast<std::size_t>(role)];
}

Colours roleColours(Role role, ColourScheme scheme) {
    const PaletteEntry& entry = paletteEntry(role);
    return scheme == ColourScheme::Monochrome ? entry.monochrome : entry.colour;
}

char roleLetter(Role role) {
    return paletteEntry(role).letter;
}

std::optional<Role> roleOfLetter(char letter) {
    for (const PaletteEntry& entry : kPalette) {
        if (entry.letter == letter) return entry.role;
    }
    return std::nullopt;
}

std::uint8_t roleAttribute(Role role, ColourScheme scheme) {
    const Colours c = roleColours(role, scheme);
    // Bit 7 is the blink, bits 4 to 6 the background, bits 0 to 3 the foreground: {20, 7} gives
    // 0x80 | 0x70 | 0x04 = 0xF4.
    const int blink = c.foreground >= 16 ? 0x80 : 0;
    return static_cast<std::uint8_t>(blink | ((c.background & 7) << 4) | (c.foreground & 15));
}

void paint(Screen& screen, Role role) {
    const Colours c = roleColours(role, screen.scheme());
    screen.color(c.foreground, c.background);
}

void paintPage(Screen& screen, Role role) {
    const Colours c = roleColours(role, screen.scheme());
    const int border = paletteEntry(role).border;
    screen.color(c.foreground, c.background, border == kNoBorder ? screen.border() : border);
}

}  // namespace kv
