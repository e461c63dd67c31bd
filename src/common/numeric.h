#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The number a text stands for. Blanks, tabs and line feeds anywhere are skipped; then an
// optional sign, digits with at most one decimal point and an optional exponent (E or D) are
// read, and the first other character ends the number. A text without digits is 0:
// "00123" is 123, "12A" is 12, "ABC" is 0 and "1 2" is 12.
double numericValue(std::string_view text);

// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond
// the 64-bit range are brought to its ends; NaN is 0.
std::int64_t roundHalfEven(double value);

// A number written next to text: a blank or a minus sign, the digits, one blank after them.
// 12 is " 12 ", -3 is "-3 ".
std::string numberText(std::int64_t value);
// The same written at out, which has room for kLongestNumberText bytes; returns the end of it.
inline constexpr std::size_t kLongestNumberText = 22;  // a sign, 20 digits, the blank
char* writeNumberText(char* out, std::int64_t value);

}  // namespace kv
