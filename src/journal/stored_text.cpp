/*
 * Translates between code page 437 bytes and UTF-8. Going out, each byte becomes its glyph; coming
 * back, the text is decoded one code point at a time and looked up in a reverse table built from
 * the same conversion, so both directions agree. The strict way back gives up at the first thing
 * it cannot map, while the lenient one writes a question mark and goes on.
 */
#include "journal/stored_text.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "common/text.h"
#include "platform/cp437.h"

namespace kv {
namespace {

// Code point -> byte for every byte but 0 (and U+0000 for byte 0).
const std::unordered_map<char32_t, char>& bytesByGlyph() {
    // Built on the first call and shared by later ones.
    static const std::unordered_map<char32_t, char> table = [] {
        // Byte 0 is entered here and skipped by the loop, because its screen glyph is the blank,
        // which must map back to byte 32.
        std::unordered_map<char32_t, char> glyphs{{U'\0', '\0'}};
        for (unsigned b = 1; b < 256; ++b) {
            glyphs.emplace(cp437ToUnicode(static_cast<std::uint8_t>(b)), static_cast<char>(b));
        }
        return glyphs;
    }();
    return table;
}

// The next code point of UTF-8 text at pos, moving pos past it; empty for a malformed sequence
// (an overlong form, a surrogate, a cut sequence).
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos) {
    // The caller makes sure that pos is inside the text. At least this byte is consumed even on
    // failure, so the callers' loops end.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    // Indexed by the number of continuation bytes. C1 BF decodes to 0x7F, which is below the 0x80
    // that a two-byte form must reach, so it is refused.
    constexpr std::array<char32_t, 4> kLeast = {0, 0x80, 0x800, 0x10000};
    const char32_t least = kLeast[static_cast<std::size_t>(more)];
    for (; more > 0; --more) {
        if (pos >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Six more bits per byte: C3 87 gives 3, then 3 * 64 + 7 = 0xC7.
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

}  // namespace

std::string exactText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        if (ch == '\0') {
            out.push_back('\0');
        } else {
            appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(ch)));
        }
    }
    return out;
}

std::optional<std::string> bytesOfExactText(std::string_view text) {
    const auto& glyphs = bytesByGlyph();
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<char32_t> c = nextCodePoint(text, pos);
        if (!c) return std::nullopt;
        const auto found = glyphs.find(*c);
        if (found == glyphs.end()) return std::nullopt;
        out.push_back(found->second);
    }
    return out;
}

std::string codePageText(std::string_view text) {
    const auto& glyphs = bytesByGlyph();
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<char32_t> c = nextCodePoint(text, pos);
        // Malformed UTF-8 and a character without a byte end up alike, as end().
        const auto found = c ? glyphs.find(*c) : glyphs.end();
        out.push_back(found == glyphs.end() ? '?' : found->second);
    }
    return out;
}

std::string readableText(std::string_view bytes) {
    return trimRight(cp437ToUtf8(bytes));
}

}  // namespace kv
