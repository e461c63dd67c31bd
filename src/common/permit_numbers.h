#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// A permit number as it stands in keys and file names: "0000" put in front, the rightmost five
// characters kept ("124" -> "00124"; an empty text gives "0000").
std::string fiveDigits(std::string_view numberText);
std::string fiveDigits(std::int32_t number);

// The whole number a permit number text stands for: its numericValue rounded (halves to even)
// and brought into the 32-bit range.
std::int32_t permitNumberValue(std::string_view numberText);

}  // namespace kv
