#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/scheduled_calls.h"
#include "history/wrap_text.h"
#include "records/permit_record.h"
#include "runtime/run_state.h"

// How the list of scheduled inspections is laid out, on screen and on paper. Pure.
namespace kv {

// A scheduled call with what the permit file says of its permit.
struct ListedCall {
    ScheduledCall call;
    std::optional<PermitRecord> permit;  // none when no permit of that number is on file
};

// The call text after the date on screen: 53 characters, so that a number of up to three digits,
// the permit and the due date leave it within the row.
inline constexpr WrapRule kScheduledScreenText{53, 53, true};

// One listed call: the number written as a number, ") #", the permit's five digits, the due
// date and the call text wrapped by rule, its further lines from the left edge; then, indented,
// the owner and the site of the permit, or that no permit of that number is on file.
std::vector<std::string> listedCallLines(std::size_t number, const ListedCall& listed,
                                         const WrapRule& rule);

// The whole printout: the opening strings, the heading "SCHEDULED INSPECTIONS AS OF <today>",
// every call with the margin in front of each line and a blank line after it, the count, the
// form feed and the closing string.
std::string scheduledListPrintout(const RunState& state, std::string_view margin,
                                  const std::vector<ListedCall>& calls, std::string_view today);

}  // namespace kv
