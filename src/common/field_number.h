#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// The whole numbers of the record fields, read without the general reading of numericValue.
namespace kv {

namespace field_number {

// Every byte of a word set to b.
constexpr std::uint64_t eachByte(std::uint8_t b) {
    return 0x0101010101010101ULL * b;
}

// The text's bytes over a word of blanks. Loaded in at most three pieces (four, two and one
// bytes) put together in a register: a word stored in pieces and loaded whole would wait for
// the pieces to reach memory. Pre: at most eight bytes.
[[gnu::always_inline]] inline std::uint64_t blankPadded(std::string_view text) {
    std::uint64_t word = eachByte(' ');
    if (text.size() == 8) {
        std::memcpy(&word, text.data(), 8);
        return word;
    }
    std::size_t at = 0;
    const auto put = [&](auto piece) {
        std::memcpy(&piece, text.data() + at, sizeof piece);
        const std::uint64_t mask = ((std::uint64_t{1} << (8 * sizeof piece)) - 1) << (8 * at);
        word = (word & ~mask) | std::uint64_t{piece} << (8 * at);
        at += sizeof piece;
    };
    if (text.size() & 4) put(std::uint32_t{});
    if (text.size() & 2) put(std::uint16_t{});
    if (text.size() & 1) put(std::uint8_t{});
    return word;
}

}  // namespace field_number

// The number of a record field in the form the fields give a whole number: up to eight digits
// and the blanks after them, or blanks only (0). Empty for any other text, which numericValue
// reads in full. Inline, so that a field's fixed width leaves one load of its bytes.
[[gnu::always_inline]] inline std::optional<std::uint64_t> fieldWholeNumber(std::string_view text) {
    using namespace field_number;
    // The text is read as one word, its first byte the lowest: the scans read several such
    // fields per permit. Elsewhere numericValue reads every text in full.
    if constexpr (std::endian::native != std::endian::little) return std::nullopt;
    if (text.size() > 8) return std::nullopt;
    const std::uint64_t word = blankPadded(text);
    // The top bit of every byte that is not a blank, without carries between the bytes.
    const std::uint64_t blanksCleared = word ^ eachByte(' ');
    const std::uint64_t notBlank =
        (((blanksCleared & eachByte(0x7F)) + eachByte(0x7F)) | blanksCleared) & eachByte(0x80);
    if (notBlank == 0) return 0;
    // The blanks after the digits become zeros before them.
    const int blanks = std::countl_zero(notBlank) / 8;
    const std::uint64_t digits =
        blanks == 0 ? word : word << (8 * blanks) | eachByte('0') >> (64 - 8 * blanks);
    // Every byte 0x30 to 0x39: a high nibble of 3, and a low one that takes 6 without a carry.
    if ((digits & eachByte(0xF0)) != eachByte(0x30) ||
        ((digits + eachByte(0x06)) & eachByte(0xF0)) != eachByte(0x30)) {
        return std::nullopt;
    }
    // Pairs of digits, then fours, then the eight, the first digit being the lowest byte.
    std::uint64_t value = digits - eachByte('0');
    value = value * 10 + (value >> 8);
    value = ((value & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)) +
             ((value >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))) >>
            32;
    return value;
}

}  // namespace kv
