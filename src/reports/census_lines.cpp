/*
 * Sorts a permit's census code into one of the form's 28 lines. kCensusLines holds the rules of
 * each line, and a lookup table built from it turns a three-digit number into a position there.
 * classify checks the digits, finds the line, then applies its ownership rule and its unit rule.
 * Results carry the position, not the form number, so they are meaningful only together with
 * kCensusLines.
 */
#include "reports/census_lines.h"

#include <algorithm>

#include "common/numeric.h"

namespace kv {

// clang-format off
const std::array<CensusLine, kCensusLineCount> kCensusLines = {{
    {100, Section::None, UnitRule::One,      true,  false},  // mobile homes
    {101, Section::I,    UnitRule::One,      true,  false},
    {102, Section::I,    UnitRule::One,      true,  false},
    {103, Section::I,    UnitRule::Two,      true,  false},
    {104, Section::I,    UnitRule::FromCode, true,  false},
    {105, Section::I,    UnitRule::FromCode, true,  false},
    {213, Section::II,   UnitRule::FromCode, true,  false},
    {214, Section::II,   UnitRule::FromCode, true,  false},
    {318, Section::III,  UnitRule::None,     true,  false},
    {319, Section::III,  UnitRule::None,     true,  true},   // churches
    {320, Section::III,  UnitRule::None,     true,  false},
    {321, Section::III,  UnitRule::None,     true,  false},
    {322, Section::III,  UnitRule::None,     true,  false},
    {323, Section::III,  UnitRule::None,     true,  false},
    {324, Section::III,  UnitRule::None,     true,  false},
    {325, Section::III,  UnitRule::None,     true,  false},
    {326, Section::III,  UnitRule::None,     true,  false},
    {327, Section::III,  UnitRule::None,     true,  false},
    {328, Section::III,  UnitRule::None,     true,  false},
    {329, Section::III,  UnitRule::None,     true,  false},
    {434, Section::IV,   UnitRule::None,     true,  false},
    {437, Section::IV,   UnitRule::None,     true,  false},
    {438, Section::IV,   UnitRule::None,     true,  false},
    {645, Section::None, UnitRule::One,      false, false},  // demolitions
    {646, Section::None, UnitRule::Two,      false, false},
    {647, Section::None, UnitRule::FromCode, false, false},
    {648, Section::None, UnitRule::FromCode, false, false},
    {649, Section::None, UnitRule::None,     false, false},
}};
// clang-format on

namespace {

constexpr std::int32_t kNoLine = -1;

// Where each three-digit number stands in kCensusLines: the pass looks one up for every permit.
const std::array<std::int32_t, 1000>& lineIndexes() {
    // Filled once, at the first call. With 1000 entries any three digits are a valid index, 000 to
    // 999, so classify needs no range check.
    static const std::array<std::int32_t, 1000> indexes = [] {
        std::array<std::int32_t, 1000> table;
        table.fill(kNoLine);
        for (std::size_t i = 0; i < kCensusLines.size(); ++i) {
            table[static_cast<std::size_t>(kCensusLines[i].number)] = static_cast<std::int32_t>(i);
        }
        return table;
    }();
    return indexes;
}

}  // namespace

std::size_t censusLineIndex(std::int32_t number) {
    if (number < 0 || number > 999) return 0;
    const std::int32_t index = lineIndexes()[static_cast<std::size_t>(number)];
    return index == kNoLine ? 0 : static_cast<std::size_t>(index);
}

std::optional<Classification> classify(std::string_view censusCode) {
    // The line is compared as text: three digits exactly, nothing in front of them.
    if (censusCode.size() < 3) return std::nullopt;
    std::int32_t number = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = censusCode[i];
        if (c < '0' || c > '9') return std::nullopt;
        // Builds the number digit by digit: "104" goes 1, 10, 104.
        number = number * 10 + (c - '0');
    }
    const std::int32_t index = lineIndexes()[static_cast<std::size_t>(number)];
    if (index == kNoLine) return std::nullopt;
    const auto i = static_cast<std::size_t>(index);
    const CensusLine& line = kCensusLines[i];
    // A code of only three characters gets a blank owner, which the next test turns away.
    const char owner = censusCode.size() > 3 ? censusCode[3] : ' ';
    // "1" passes on every line, "0" only where public ownership counts: "3191" is a private
    // church, while "3190" stays unclassified.
    if (owner != '1' && (owner != '0' || line.privateOnly)) return std::nullopt;
    // Stays 0 for UnitRule::None, whose permits count as buildings without units.
    std::int32_t units = 0;
    switch (line.units) {
        case UnitRule::One:
            units = 1;
            break;
        case UnitRule::Two:
            units = 2;
            break;
        // The owner test has passed, so the code has at least four characters and substr starts no
        // later than its end, where it yields an empty text instead of throwing.
        case UnitRule::FromCode:
            // Blanks count 0; two characters never make more than 99.
            units = static_cast<std::int32_t>(roundHalfEven(
                numericValue(censusCode.substr(std::min<std::size_t>(4, censusCode.size()), 2))));
            break;
        case UnitRule::None:
            break;
    }
    // "104112" ends here as index 4, Private, 12 units.
    return Classification{i, owner == '1' ? Ownership::Private : Ownership::Public, units};
}

}  // namespace kv
