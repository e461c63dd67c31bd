#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers for fixed-width fields and screen texts (code page 437 bytes).
namespace kv {

// Without the trailing blanks.
std::string trimRight(std::string_view text);
// Without the blanks at both ends.
std::string trim(std::string_view text);
// Letters a-z made capitals; every other byte kept.
std::string upper(std::string_view text);
// The same text when letters a-z are taken as capitals, without making a copy.
bool sameIgnoringCase(std::string_view a, std::string_view b);
// Cut at width or filled with blanks on the right to it.
std::string padRight(std::string_view text, std::size_t width);
// Cut at width or filled with blanks on the left to it.
std::string padLeft(std::string_view text, std::size_t width);
std::string repeat(char ch, std::size_t count);
// True for a text of one or more digits and nothing else.
bool allDigits(std::string_view text);
// The lines of a text, ended by LF or CR LF; a last line without a line end counts.
std::vector<std::string_view> splitLines(std::string_view text);
// Stored text as it may leave the program, on paper, in an export or on a companion program's
// output: printable characters as they stand (the code page 437 graphics above 0x7F included),
// byte 0 (what a slot never written holds) a blank as on the screen, every other control byte
// a "?", so that no stored byte can act as a printer's or a terminal's control code.
std::string printableText(std::string_view stored);

}  // namespace kv
