#include "common/palette.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The attribute a role is said to give is the one a cell printed in it holds, in both schemes:
// the expected screens of the tests are compared through it.
TEST(Palette, EachRoleGivesTheAttributeItsCellsHold) {
    for (const ColourScheme scheme : {ColourScheme::Colour, ColourScheme::Monochrome}) {
        for (const PaletteEntry& entry : kPalette) {
            Screen screen;
            screen.useScheme(scheme);
            paint(screen, entry.role);
            screen.printAt(3, 4, "x");
            EXPECT_EQ(screen.at(3, 4).attr, roleAttribute(entry.role, scheme))
                << "role " << entry.letter << ", monochrome "
                << (scheme == ColourScheme::Monochrome);
            EXPECT_EQ(roleOfLetter(entry.letter), entry.role) << entry.letter;
        }
    }
    EXPECT_EQ(roleOfLetter('?'), std::nullopt);
}

TEST(Palette, OnlyTheEditFieldChangesWithTheScheme) {
    const struct {
        Role role;
        std::uint8_t colour, monochrome;
    } cases[] = {
        {Role::EditField, 0x1F, 0x70},
        {Role::Prompt, 0x74, 0x74},
        {Role::Attention, 0x8F, 0x8F},
        {Role::Emphasis, 0xF4, 0xF4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roleAttribute(c.role, ColourScheme::Colour), c.colour) << roleLetter(c.role);
        EXPECT_EQ(roleAttribute(c.role, ColourScheme::Monochrome), c.monochrome)
            << roleLetter(c.role);
    }
}

// A page role sets its border; a role without one, and paint, keep the border in effect.
TEST(Palette, APageRoleSetsItsBorder) {
    Screen screen;
    paintPage(screen, Role::LaterItemsPage);
    EXPECT_EQ(screen.border(), 10);
    paint(screen, Role::Menu);
    EXPECT_EQ(screen.border(), 10);
    paintPage(screen, Role::KeyLine);
    EXPECT_EQ(screen.border(), 10);
    paintPage(screen, Role::Menu);
    EXPECT_EQ(screen.border(), 1);
}

}  // namespace
}  // namespace kv
