/*
 * Converts permit numbers to five-character text and back to 32-bit values.
 */
#include "common/permit_numbers.h"

#include <algorithm>
#include <limits>

#include "common/numeric.h"

namespace kv {

std::string fiveDigits(std::string_view numberText) {
    const std::string padded = "0000" + std::string(numberText);
    // Longer numbers lose their leading characters: "123456" becomes "23456".
    return padded.substr(padded.size() > 5 ? padded.size() - 5 : 0);
}

std::string fiveDigits(std::int32_t number) {
    return fiveDigits(std::to_string(number));
}

}  // namespace kv

namespace kv {

std::int32_t permitNumberValue(std::string_view numberText) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamped while still 64 bits wide, so that the narrowing cast cannot wrap: "3000000000" gives
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        roundHalfEven(numericValue(numberText)), Limits::min(), Limits::max()));
}

}  // namespace kv
