#include "support/role_letters.h"

#include <array>

namespace kv::test {
namespace {

struct Role {
    char letter;
    std::uint8_t colour;
    std::uint8_t monochrome;
};

// Foreground in bits 0-3, background in bits 4-6, blink in bit 7.
constexpr std::array<Role, 10> kRoles = {{
    {'b', 0x71, 0x71},  // menus, dialogs and headings: blue on white
    {'r', 0x74, 0x74},  // prompts, menu entries, entry pages, fault screens: red on white
    {'k', 0x0F, 0x0F},  // key lines on row 25: bright white on black
    {'q', 0x8F, 0x8F},  // questions that need attention: blinking bright white on black
    {'s', 0x30, 0x30},  // the permit summary, page 2, the call list view: black on cyan
    {'e', 0x1F, 0x70},  // the field being edited
    {'w', 0xF4, 0xF4},  // emphasis: blinking red on white
    {'t', 0x1F, 0x1F},  // title banners: bright white on blue
    {'d', 0x07, 0x07},  // the plain screen of the end and the shell: white on black
    {'v', 0x70, 0x70},  // the later pages of a text: black on white
}};

}  // namespace

std::optional<std::uint8_t> roleAttribute(char letter, bool monochrome) {
    for (const Role& role : kRoles) {
        if (role.letter == letter) return monochrome ? role.monochrome : role.colour;
    }
    return std::nullopt;
}

char roleLetter(std::uint8_t attribute, char preferred, bool monochrome) {
    if (roleAttribute(preferred, monochrome) == attribute) return preferred;
    for (const Role& role : kRoles) {
        if ((monochrome ? role.monochrome : role.colour) == attribute) return role.letter;
    }
    return '?';
}

}  // namespace kv::test
