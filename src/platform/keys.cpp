/*
 * Gives a keystroke its capital letter, for matching against offered keys, and a readable name.
 */
#include "platform/keys.h"

#include <array>

namespace kv {

char Key::upper() const {
    if (code != KeyCode::Char) return 0;
    const char c = static_cast<char>(ch);
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string keyName(const Key& key) {
    // Indexed by the KeyCode value, so the order must follow the enum; "Char" only holds place 0,
    // as characters return earlier.
    static constexpr std::array<const char*, 27> kNames = {
        "Char", "Enter", "Esc",   "Backspace", "Tab", "F1",   "F2",   "F3",  "F4",
        "F5",   "F6",    "F7",    "F8",        "F9",  "F10",  "F11",  "F12", "Up",
        "Down", "Left",  "Right", "Home",      "End", "PgUp", "PgDn", "Ins", "Del"};
    if (key.code == KeyCode::Char) return std::string("'") + static_cast<char>(key.ch) + "'";
    return kNames[static_cast<std::size_t>(key.code)];
}

}  // namespace kv
