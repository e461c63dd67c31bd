/*
 * Adds permits one at a time to the housing survey figures: classify reads the census code,
 * surveyItem turns its line into an item, and the permit goes to that item, to the total and, if
 * its value reaches the threshold, to the list.
 */
#include "reports/current_census_form.h"

#include "common/numeric.h"
#include "common/text.h"
#include "reports/census_lines.h"

namespace kv {
namespace {

// The survey item of a census line of new housing; 0 for every other line.
int surveyItem(std::int32_t line) {
    switch (line) {
        case 101:
        case 102:
            return 101;
        case 103:
        case 104:
        case 105:
            return line;
        default:
            return 0;
    }
}

}  // namespace

void CurrentFormFigures::count(const PermitRecord& record) {
    const auto census = classify(record.censusCode.str());
    if (!census || census->ownership != Ownership::Private) return;
    const int item = surveyItem(kCensusLines[census->line].number);
    if (item == 0) return;
    // Rounded before it is added or compared, so a value of 999,999.60 counts as 1,000,000 and
    // reaches a threshold of that amount.
    const std::int64_t value = roundHalfEven(numericValue(record.constructionValue.str()));
    for (HousingItem& figure : items) {
        if (figure.item != item && figure.item != 109) continue;
        figure.buildings += 1;
        figure.units += census->housingUnits;
        figure.valuation += value;
    }
    if (value >= threshold) {
        listed.push_back({record.permitNumber.str(),
                          trim(record.streetNumber.trimmed() + " " + record.streetName.trimmed()),
                          trim(record.owner.fullName()), census->housingUnits, value});
    }
}

}  // namespace kv
