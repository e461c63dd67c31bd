#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/permit_record.h"

// The figures of today's monthly building permits survey: new privately owned housing by the
// number of units in the building, from the census lines and the ownership digit of the
// permits, and the permits of those lines valued at or above a threshold, listed one by one.
namespace kv {

inline constexpr std::int64_t kDefaultListThreshold = 1'000'000;

struct HousingItem {
    int item;  // the survey's item number: 101, 103, 104, 105, 109 (the total)
    const char* label;
    std::int64_t buildings = 0;
    std::int64_t units = 0;
    std::int64_t valuation = 0;  // whole dollars
};

struct ListedPermit {
    std::string permitNumber;  // as stored, five digits
    std::string siteAddress;
    std::string owner;
    std::int64_t units = 0;
    std::int64_t valuation = 0;
};

struct CurrentFormFigures {
    std::int64_t threshold = kDefaultListThreshold;
    std::array<HousingItem, 5> items = {{{101, "Single-family houses"},
                                         {103, "Two-unit buildings"},
                                         {104, "Three- and four-unit buildings"},
                                         {105, "Five-or-more unit buildings"},
                                         {109, "Total"}}};
    std::vector<ListedPermit> listed;  // in the order the permits were counted

    // Counts the permit when its census code puts it on a new privately owned housing line:
    // lines 101 and 102 together on item 101, 103, 104 and 105 on their own items, all on 109;
    // mobile homes and public housing are no part of it.
    void count(const PermitRecord& record);
    // The survey's "no permits for new housing units this period" answer.
    bool noNewHousing() const { return items.back().buildings == 0; }
};

}  // namespace kv
