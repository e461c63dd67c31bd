#pragma once

#include <cstdint>
#include <string>

#include "runtime/context.h"
#include "search/result_list.h"
#include "search/search_parameters.h"

namespace kv {

// What a full search was asked for. The custom report reads it after the search, for its
// headings and its page of conditions.
struct SearchConditions {
    std::int32_t upperBound = 0;
    std::int32_t lowerBound = 0;
    // The bounds as text, each written with a leading blank (" 1500").
    std::string searchRangeHigh;
    std::string searchRangeLow;
    // Set when the user chose a range of issue dates; dateFrom and dateThrough are kept as typed
    // (ten characters, only the positions of month, day and year count).
    bool dateTestOn = false;
    std::string dateFrom;
    std::string dateThrough;
    // Empty when all permits of the range were chosen.
    SearchParameterValues searchParameters{};
};

enum class FullSearchEnd {
    Quit,      // Q in one of its menus, or A at the no-values warning (returnCode 4)
    Searched,  // the hits are in the result list, which may be empty (returnCode 1)
};

// The full search from the search menu: the output choice (screen only, or the printer too,
// kept in printSearchResults), then the chain from the number-range choice. M on the parameter
// screen restarts the program (ProgramEnd::Kind::Restart).
FullSearchEnd fullSearch(Context& ctx, ResultList& results, SearchConditions& conditions);

// The chain from the number-range choice on: number range, dates, all or some permits, the
// parameter screen or the no-values warning, and the scan, which prints the hits as well when
// printSearchResults is set. The custom report's entry.
FullSearchEnd fullSearchFromRange(Context& ctx, ResultList& results, SearchConditions& conditions);

}  // namespace kv
