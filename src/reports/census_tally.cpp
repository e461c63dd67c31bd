#include "reports/census_tally.h"

#include "common/numeric.h"

namespace kv {
namespace {

std::size_t half(Ownership ownership) {
    return ownership == Ownership::Private ? 0 : 1;
}

// Money is made whole after every addition, as the dollar sums have always been kept.
void addMoney(std::int64_t& sum, double amount) {
    sum = roundHalfEven(static_cast<double>(sum) + amount);
}

}  // namespace

CensusFigures& CensusFigures::operator+=(const CensusFigures& other) {
    buildings += other.buildings;
    housingUnits += other.housingUnits;
    valuation += other.valuation;
    return *this;
}

CensusTally::Counted CensusTally::count(const PermitRecord& record) {
    const double value = numericValue(record.constructionValue.view());
    const bool highValue = value >= kHighValue;
    ++permitsInRange;
    addMoney(totalValuation, value);
    addMoney(totalPermitFees, numericValue(record.permitFee.view()));
    addMoney(totalPlanReviewFees, numericValue(record.planReviewFee.view()));

    const auto classified = classify(record.censusCode.view());
    if (!classified) {
        ++unclassifiedCount;
        return {kUnclassifiedLine, highValue};
    }
    const CensusLine& line = kCensusLines[classified->line];
    CensusFigures& figures = lines[classified->line][half(classified->ownership)];
    ++figures.buildings;
    figures.housingUnits += classified->housingUnits;
    if (line.addsValuation) addMoney(figures.valuation, value);
    return {line.number, highValue};
}

const CensusFigures& CensusTally::figures(std::int32_t line, Ownership ownership) const {
    return lines[censusLineIndex(line)][half(ownership)];
}

CensusFigures CensusTally::sectionTotal(Section section, Ownership ownership) const {
    CensusFigures total;
    for (std::size_t i = 0; i < kCensusLines.size(); ++i) {
        if (kCensusLines[i].section == section) total += lines[i][half(ownership)];
    }
    return total;
}

CensusFigures CensusTally::combined(std::span<const std::int32_t> lineNumbers) const {
    CensusFigures total;
    for (const std::int32_t line : lineNumbers) {
        total += figures(line, Ownership::Private);
        total += figures(line, Ownership::Public);
    }
    return total;
}

}  // namespace kv
