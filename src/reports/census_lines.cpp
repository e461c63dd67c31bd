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

std::size_t censusLineIndex(std::int32_t number) {
    for (std::size_t i = 0; i < kCensusLines.size(); ++i) {
        if (kCensusLines[i].number == number) return i;
    }
    return 0;
}

std::optional<Classification> classify(std::string_view censusCode) {
    // The line is compared as text: three digits exactly, nothing in front of them.
    if (censusCode.size() < 3) return std::nullopt;
    std::int32_t number = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = censusCode[i];
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < kCensusLines.size(); ++i) {
        const CensusLine& line = kCensusLines[i];
        if (line.number != number) continue;
        const char owner = censusCode.size() > 3 ? censusCode[3] : ' ';
        if (owner != '1' && (owner != '0' || line.privateOnly)) return std::nullopt;
        std::int32_t units = 0;
        switch (line.units) {
            case UnitRule::One:
                units = 1;
                break;
            case UnitRule::Two:
                units = 2;
                break;
            case UnitRule::FromCode:
                // Blanks count 0; two characters never make more than 99.
                units = static_cast<std::int32_t>(roundHalfEven(numericValue(
                    censusCode.substr(std::min<std::size_t>(4, censusCode.size()), 2))));
                break;
            case UnitRule::None:
                break;
        }
        return Classification{i, owner == '1' ? Ownership::Private : Ownership::Public, units};
    }
    return std::nullopt;
}

}  // namespace kv
