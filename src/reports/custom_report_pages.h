#pragma once

#include <cstdint>
#include <string>

#include "records/permit_record.h"
#include "runtime/run_state.h"
#include "search/full_search.h"

namespace kv {

// The printed pieces of the custom report, composed one at a time so that the report can be
// sent while the results are read: six permits to a page under the report's heading, then a page
// with the conditions of the search. When the search took all dates the headings carry no dates,
// whatever the conditions hold. Pure: run state and conditions in, printer bytes out.
class CustomReportPages {
  public:
    CustomReportPages(const RunState& state, const SearchConditions& conditions)
        : state_(state), c_(conditions) {}

    // The opening strings and the heading of the first page.
    std::string firstHeading() const;
    // The block that describes result u (counted from 1), after the heading of a new page when
    // u starts one.
    std::string permitBlock(std::int32_t u, const PermitRecord& permit) const;
    // The last page: the number range, the dates and the values the search tested.
    std::string conditionsPage() const;

  private:
    std::string pageHeading(std::int32_t page) const;
    std::string from() const;
    std::string through() const;

    const RunState& state_;
    const SearchConditions& c_;
};

}  // namespace kv
