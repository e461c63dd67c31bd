#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/permit_record.h"
#include "search/match_rules.h"

// The 18 fields of the full search's parameter screen, in screen and test order.
namespace kv {

inline constexpr std::size_t kSearchParameterCount = 18;

struct SearchParameter {
    std::string_view label;
    int labelRow;
    int labelColumn;
    int entryRow;
    int entryColumn;
    int width;  // the asterisks shown under the entry
    std::string_view (*field)(const PermitRecord& permit);
    MatchRule rule;
};

extern const std::array<SearchParameter, kSearchParameterCount> kSearchParameters;

// The values typed on the parameter screen, in the order of kSearchParameters; an empty value
// is not tested.
using SearchParameterValues = std::array<std::string, kSearchParameterCount>;

bool anyParameterGiven(const SearchParameterValues& values);

// Every non-empty value's test holds for the permit.
bool meetsParameters(const SearchParameterValues& values, const PermitRecord& permit);

}  // namespace kv
