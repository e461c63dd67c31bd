#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the journal, a UTF-8 file, holds the code page 437 bytes of the data files.
namespace kv {

// Every byte as its screen glyph, byte 0 as U+0000 (the only byte whose glyph is shared, with the
// blank): readable where the bytes are text, and exact, so that a redo or a restore writes back
// what was stored.
std::string exactText(std::string_view bytes);
// The bytes again; empty for text that exactText() cannot have made (bad UTF-8, a character
// with no code page 437 byte).
std::optional<std::string> bytesOfExactText(std::string_view text);

// A field's text for the reader: its glyphs, byte 0 as a blank, without the blanks that fill
// the field on the right.
std::string readableText(std::string_view bytes);

// A text of the journal (UTF-8) in code page 437 again, for the screen and the printer: each
// character as the byte whose glyph it is, "?" for one that has none or for bytes that are no
// UTF-8.
std::string codePageText(std::string_view text);

}  // namespace kv
