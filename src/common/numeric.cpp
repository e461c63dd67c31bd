#include "common/numeric.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace kv {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The common case of the record fields, a whole number padded with blanks, read without the
// general parse: the scans read several such fields per permit. Empty when the text holds
// anything else (a sign, a point, letters) or more digits than a double holds exactly.
std::optional<double> plainWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (!isDigit(c) || ++digits > 15) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return static_cast<double>(value);
}

}  // namespace

double numericValue(std::string_view text) {
    if (const auto whole = plainWholeNumber(text)) return *whole;
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    }
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]), digits = true;
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]), digits = true;
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && isDigit(s[j]) && exponent.size() < 12) {
            exponent.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::int64_t roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::string numberText(std::int64_t value) {
    if (value < 0) return "-" + std::to_string(0ULL - static_cast<unsigned long long>(value)) + " ";
    return " " + std::to_string(value) + " ";
}

}  // namespace kv
