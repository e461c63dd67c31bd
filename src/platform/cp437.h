#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 437: the character set of the screen, the keyboard and every stored text.
namespace kv {

// The Unicode character that shows byte b; 0x01-0x1F and 0x7F are the screen glyphs
// (smiley .. triangle, house), byte 0 is shown as a blank.
char32_t cp437ToUnicode(std::uint8_t b);

// The byte whose glyph is c, if code page 437 has one. Printable ASCII maps to itself.
std::optional<std::uint8_t> unicodeToCp437(char32_t c);

void appendUtf8(std::string& out, char32_t c);

// Every byte shown as its glyph, as UTF-8.
std::string cp437ToUtf8(std::string_view bytes);

}  // namespace kv
