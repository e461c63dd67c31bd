/*
 * Pads a UTF-8 text to a row of 80 glyphs.
 */
#include "support/screen_rows.h"

namespace kv::test {

std::string rowAt(int column, std::string_view text) {
    std::string row = std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
    std::size_t glyphs = 0;
    // Continuation bytes (10xxxxxx) take no column: "╔" has three bytes but counts once.
    for (const char c : row) glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return row + std::string(glyphs < 80 ? 80 - glyphs : 0, ' ');
}

}  // namespace kv::test
