#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/screen.h"

// The colours of the screens, by what they are for. Drawing code names a role; the scheme the
// configuration chose (kept by the screen) picks the row of the table. Colours are the PC's
// numbers: foreground 0-31 (16-31 blink), background 0-7, border 0-15.
namespace kv {

enum class Role : std::uint8_t {
    Menu,             // menus and dialogs: their frames, titles and texts
    Prompt,           // prompts, menu entries, answers, data-entry pages and fault screens
    Heading,          // the headings of entry pages
    KeyLine,          // key lines and their questions on row 25
    Attention,        // questions that need attention, blinking bright white
    Emphasis,         // words that must be seen, blinking red
    Banner,           // title banners, bright white on blue
    SummaryPage,      // the permit summary page, page 2 and the call list view
    LaterItemsPage,   // the edit screens of items H to Y: the summary's colours, framed light green
    ItemTitleOnPage,  // the title of item H, on the page's own cyan
    EditField,        // the field being edited
    TextPage,         // black on white: the text viewer's pages, listings and notices
    CompletionPage,   // the page behind the entry's completion panel, framed light green
    CompletionPanel,  // the panel that says the entry is complete
    Plain,            // the plain screen of the system: after the program, at the prompt
};

inline constexpr std::size_t kRoleCount = static_cast<std::size_t>(Role::Plain) + 1;

struct Colours {
    int foreground;
    int background;
};

inline constexpr int kNoBorder = -1;

struct PaletteEntry {
    Role role;
    // How the tests' expected screens write a cell drawn in this role.
    char letter;
    Colours colour;
    Colours monochrome;
    // The border the role sets when a page is drawn in it; kNoBorder keeps the one in effect.
    int border;
};

// Only the field being edited differs between the schemes: a monochrome screen cannot show
// light blue.
inline constexpr std::array<PaletteEntry, kRoleCount> kPalette = {{
    {Role::Menu, 'M', {1, 7}, {1, 7}, 1},
    {Role::Prompt, 'P', {4, 7}, {4, 7}, 1},
    {Role::Heading, 'H', {1, 7}, {1, 7}, kNoBorder},
    {Role::KeyLine, 'K', {15, 0}, {15, 0}, kNoBorder},
    {Role::Attention, 'A', {31, 0}, {31, 0}, kNoBorder},
    {Role::Emphasis, 'E', {20, 7}, {20, 7}, kNoBorder},
    {Role::Banner, 'B', {15, 1}, {15, 1}, kNoBorder},
    {Role::SummaryPage, 'S', {0, 3}, {0, 3}, 1},
    {Role::LaterItemsPage, 'L', {0, 3}, {0, 3}, 10},
    {Role::ItemTitleOnPage, 'T', {15, 3}, {15, 3}, kNoBorder},
    {Role::EditField, 'F', {15, 9}, {0, 7}, kNoBorder},
    {Role::TextPage, 'V', {0, 7}, {0, 7}, kNoBorder},
    {Role::CompletionPage, 'C', {0, 7}, {0, 7}, 10},
    {Role::CompletionPanel, 'G', {15, 2}, {15, 2}, kNoBorder},
    {Role::Plain, 'D', {7, 0}, {7, 0}, kNoBorder},
}};

const PaletteEntry& paletteEntry(Role role);
Colours roleColours(Role role, ColourScheme scheme);
char roleLetter(Role role);
std::optional<Role> roleOfLetter(char letter);
// The attribute byte a cell printed in the role holds.
std::uint8_t roleAttribute(Role role, ColourScheme scheme);

// The role's colours, in the screen's scheme, for what is printed next.
void paint(Screen& screen, Role role);
// The role's colours and its border: a page drawn in the role.
void paintPage(Screen& screen, Role role);

}  // namespace kv
