#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "records/permit_record.h"
#include "reports/census_lines.h"

// What the census pass adds up over the permits of a period. Counters are 32-bit and money sums
// 64-bit, so that 99,999 permits of any value are added up whole.
namespace kv {

struct CensusFigures {
    std::int32_t buildings = 0;
    std::int32_t housingUnits = 0;
    std::int64_t valuation = 0;  // whole dollars

    CensusFigures& operator+=(const CensusFigures& other);
};

// Permits valued at this or more get a page of their own in the census report.
inline constexpr double kHighValue = 500000;

struct CensusTally {
    std::array<std::array<CensusFigures, 2>, kCensusLineCount> lines{};  // [line][ownership]
    std::int32_t permitsInRange = 0;
    std::int32_t unclassifiedCount = 0;
    std::int64_t totalValuation = 0;
    std::int64_t totalPermitFees = 0;
    std::int64_t totalPlanReviewFees = 0;

    struct Counted {
        std::int32_t line;  // the census line it is listed under, or kUnclassifiedLine
        bool highValue;     // valued kHighValue or more
    };
    // Counts a permit dated inside the period.
    Counted count(const PermitRecord& record);

    const CensusFigures& figures(std::int32_t line, Ownership ownership) const;
    // The lines of a section added up, for one ownership.
    CensusFigures sectionTotal(Section section, Ownership ownership) const;
    // The lines added up over both ownerships.
    CensusFigures combined(std::span<const std::int32_t> lineNumbers) const;
};

}  // namespace kv
