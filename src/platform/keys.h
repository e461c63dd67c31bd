#pragma once

#include <cstdint>
#include <string>

// One keystroke as the flows see it: a code page 437 character or one of the named keys.
namespace kv {

enum class KeyCode : std::uint8_t {
    Char,
    Enter,
    Esc,
    Backspace,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
};

struct Key {
    KeyCode code = KeyCode::Char;
    std::uint8_t ch = 0;  // the byte, for KeyCode::Char

    static Key character(std::uint8_t c) { return Key{KeyCode::Char, c}; }
    static Key named(KeyCode k) { return Key{k, 0}; }
    static Key function(int n) {
        return Key{static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1), 0};
    }

    bool isChar() const { return code == KeyCode::Char; }
    bool is(char c) const { return code == KeyCode::Char && ch == static_cast<std::uint8_t>(c); }
    // The character made a capital (a-z only), or 0 for a named key.
    char upper() const;
    bool operator==(const Key&) const = default;
};

// "F8", "Enter", "'a'": for test messages and logs.
std::string keyName(const Key& key);

}  // namespace kv
