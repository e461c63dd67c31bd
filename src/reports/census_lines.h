#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The 28 lines of the census form a permit is sorted into by its census code: three digits of
// the line, the ownership digit ("1" private, "0" public) and two digits of units or rooms.
namespace kv {

enum class Ownership { Private, Public };

// What one permit adds to its line's housing units.
enum class UnitRule {
    One,
    Two,
    FromCode,  // the number in characters 5-6 of the code (units, or rooms on lines 213 and 214)
    None,
};

// The form's sections whose totals are printed; mobile homes and demolitions are in none.
enum class Section { None, I, II, III, IV };

struct CensusLine {
    std::int32_t number;
    Section section;
    UnitRule units;
    bool addsValuation;  // demolitions add no valuation to their line
    bool privateOnly;    // churches are counted only when privately owned
};

inline constexpr std::size_t kCensusLineCount = 28;
extern const std::array<CensusLine, kCensusLineCount> kCensusLines;

// The line under which the permit-number listing shows the permits that fit no census line.
inline constexpr std::int32_t kUnclassifiedLine = 999;

// Where kCensusLines holds the line with this number. Pre: number is one of the 28.
std::size_t censusLineIndex(std::int32_t number);

struct Classification {
    std::size_t line;  // index into kCensusLines
    Ownership ownership;
    std::int32_t housingUnits;
};

// The first three characters are compared as text with the line numbers; a fourth character
// other than "1" or "0", and "0" on a private-only line, leave the permit unclassified, as does
// every code that names no line. Pure.
std::optional<Classification> classify(std::string_view censusCode);

}  // namespace kv
