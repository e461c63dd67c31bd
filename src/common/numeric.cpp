#include "common/numeric.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "common/field_number.h"

namespace kv {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What a character is to a plain whole number: its digit's value, or one of these.
constexpr std::uint8_t kSkipped = 10;  // blank, tab, line feed
constexpr std::uint8_t kOther = 11;

constexpr std::array<std::uint8_t, 256> kCharacterKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds.fill(kOther);
    for (std::size_t digit = 0; digit <= 9; ++digit) {
        kinds['0' + digit] = static_cast<std::uint8_t>(digit);
    }
    kinds[' '] = kinds['\t'] = kinds['\n'] = kSkipped;
    return kinds;
}();

// A whole number padded with blanks, the common case of the record fields, read without the
// general parse. Empty when the text holds anything else (a sign, a point, letters) or more
// digits than a double holds exactly.
std::optional<double> plainWholeNumber(std::string_view text) {
    if (const auto digits = fieldWholeNumber(text)) return static_cast<double>(*digits);
    // One table look-up and no branch per character: where the blanks end varies from text to
    // text, and a mispredicted branch costs more than the arithmetic.
    std::uint64_t value = 0;
    int digits = 0;
    bool other = false;
    for (char c : text) {
        const std::uint8_t kind = kCharacterKinds[static_cast<unsigned char>(c)];
        const bool digit = kind < kSkipped;
        value = digit ? value * 10 + kind : value;
        digits += digit ? 1 : 0;
        other |= kind == kOther;
    }
    if (other || digits > 15) return std::nullopt;
    return static_cast<double>(value);
}

// The general reading, for the texts that are not a plain whole number; kept out of line, so
// that the common case sets up no strings.
[[gnu::noinline]] double parsedValue(std::string_view text) {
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

// The digits of a number below 100,000, as permit, record and line numbers are, in two-digit
// steps: the census pass writes two of them for every permit.
char* writeSmallNumber(char* out, std::uint32_t value) {
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t n = 0; n < 100; ++n) {
            pairs[2 * n] = static_cast<char>('0' + n / 10);
            pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
        }
        return pairs;
    }();
    const int digits = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : value < 10000 ? 4 : 5;
    char* end = out + digits;
    char* at = end;
    while (value >= 10) {
        at -= 2;
        std::memcpy(at, &kPairs[2 * std::size_t{value % 100}], 2);
        value /= 100;
    }
    if (at > out) *--at = static_cast<char>('0' + value);
    return end;
}

}  // namespace

double numericValue(std::string_view text) {
    if (const auto whole = plainWholeNumber(text)) return *whole;
    return parsedValue(text);
}

std::int64_t roundHalfEven(double value) {
    // Below 2^52 adding 2^52 leaves no fraction, and the addition rounds as the current rounding
    // mode says: to the nearest, halves to even. Taking 2^52 away again is exact. This is what
    // rint does, without the call; NaN fails both tests.
    constexpr double kNoFraction = 0x1p52;
    if (value >= 0 && value < kNoFraction) {
        return static_cast<std::int64_t>((value + kNoFraction) - kNoFraction);
    }
    if (value < 0 && value > -kNoFraction) {
        return static_cast<std::int64_t>((value - kNoFraction) + kNoFraction);
    }
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    // Whole already: a double this large holds no fraction.
    return static_cast<std::int64_t>(value);
}

std::string numberText(std::int64_t value) {
    char text[kLongestNumberText];
    return std::string(text, writeNumberText(text, value));
}

char* writeNumberText(char* out, std::int64_t value) {
    *out = value < 0 ? '-' : ' ';
    const auto magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    char* end = magnitude < 100000
                    ? writeSmallNumber(out + 1, static_cast<std::uint32_t>(magnitude))
                    : std::to_chars(out + 1, out + kLongestNumberText - 1, magnitude).ptr;
    *end = ' ';
    return end + 1;
}

}  // namespace kv
