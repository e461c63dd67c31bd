#include "reports/census_tally.h"

#include <optional>

#include "common/field_number.h"
#include "common/numeric.h"

namespace kv {
namespace {

std::size_t half(Ownership ownership) {
    return ownership == Ownership::Private ? 0 : 1;
}

// A money field of a permit: whole dollars, as the fields nearly always hold them, or the value
// of any other text. Built where the field's width is known, which leaves one load of its bytes.
struct Amount {
    template <std::size_t N>
    [[gnu::always_inline]] explicit Amount(const FixedText<N>& field)
        : dollars(fieldWholeNumber(field.view())),
          value(dollars ? static_cast<double>(*dollars) : numericValue(field.view())) {}

    std::optional<std::uint64_t> dollars;
    double value;
};

// Money is made whole after every addition, as the dollar sums have always been kept. Whole
// dollars add exactly: the sums stay far below 2^53, where a double holds every whole number.
void addMoney(std::int64_t& sum, const Amount& amount) {
    if (amount.dollars) {
        sum += static_cast<std::int64_t>(*amount.dollars);
    } else {
        sum = roundHalfEven(static_cast<double>(sum) + amount.value);
    }
}

}  // namespace

CensusFigures& CensusFigures::operator+=(const CensusFigures& other) {
    buildings += other.buildings;
    housingUnits += other.housingUnits;
    valuation += other.valuation;
    return *this;
}

CensusTally::Counted CensusTally::count(const PermitRecord& record) {
    const Amount value(record.constructionValue);
    const bool highValue = value.value >= kHighValue;
    ++permitsInRange;
    addMoney(totalValuation, value);
    addMoney(totalPermitFees, Amount(record.permitFee));
    addMoney(totalPlanReviewFees, Amount(record.planReviewFee));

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
