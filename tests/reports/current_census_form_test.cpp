/*
 * Feeds permits one by one to CurrentFormFigures::count() and checks the housing items, the answer
 * about no new housing and the list of large permits that build up in it. Only new, privately
 * owned housing is expected to count; a public house, a mobile home, an addition, an office or an
 * unclassified code must leave the figures alone.
 */
#include "reports/current_census_form.h"

#include <gtest/gtest.h>

#include "support/sample_permit.h"

namespace kv::test {
namespace {

// The rest comes from samplePermit(), including the address and owner that the listing test
// expects.
PermitRecord permit(const char* number, const char* censusCode, const char* value) {
    PermitRecord r = samplePermit();
    r.permitNumber.set(number);
    r.censusCode.set(censusCode);
    r.constructionValue.setRight(value);
    return r;
}

struct Expected {
    int item;
    std::int64_t buildings;
    std::int64_t units;
    std::int64_t valuation;
};

// Compares by position, so the expected items must be in the order of figures.items; at() throws
// if there are fewer.
void expectItems(const CurrentFormFigures& figures, std::initializer_list<Expected> expected) {
    std::size_t i = 0;
    for (const Expected& e : expected) {
        const HousingItem& got = figures.items.at(i++);
        EXPECT_EQ(got.item, e.item);
        EXPECT_EQ(got.buildings, e.buildings) << "item " << e.item;
        EXPECT_EQ(got.units, e.units) << "item " << e.item;
        EXPECT_EQ(got.valuation, e.valuation) << "item " << e.item;
    }
}

TEST(CurrentCensusForm, CountsNewPrivateHousingByUnitsInTheBuilding) {
    CurrentFormFigures figures;
    figures.count(permit("01001", "101101", "200000"));  // detached house
    figures.count(permit("01002", "102101", "150000"));  // attached house: item 101 too
    figures.count(permit("01003", "101001", "300000"));  // public house: not counted
    figures.count(permit("01004", "100101", "60000"));   // mobile home: not counted
    figures.count(permit("01005", "103102", "250000"));  // two units
    figures.count(permit("01006", "104103", "400000"));  // three units
    figures.count(permit("01007", "105105", "900000"));  // five units
    figures.count(permit("01008", "434100", "20000"));   // an addition: not new housing
    figures.count(permit("01009", "999999", "80000"));   // unclassified
    expectItems(figures, {{101, 2, 2, 350000},
                          {103, 1, 2, 250000},
                          {104, 1, 3, 400000},
                          {105, 1, 5, 900000},
                          {109, 5, 12, 1900000}});
    EXPECT_FALSE(figures.noNewHousing());
}

TEST(CurrentCensusForm, NoNewHousingIsAnsweredNo) {
    CurrentFormFigures figures;
    figures.count(permit("01001", "101001", "200000"));
    figures.count(permit("01002", "437100", "99000"));
    EXPECT_TRUE(figures.noNewHousing());
    // All five items are present even when nothing was counted.
    expectItems(figures,
                {{101, 0, 0, 0}, {103, 0, 0, 0}, {104, 0, 0, 0}, {105, 0, 0, 0}, {109, 0, 0, 0}});
}

TEST(CurrentCensusForm, ListsThePermitsAtTheThresholdAndNotOneDollarBelow) {
    CurrentFormFigures figures;
    figures.count(permit("01001", "105120", "1000000"));
    figures.count(permit("01002", "105110", "999999"));
    figures.count(permit("01003", "324100", "5000000"));  // an office: not housing
    ASSERT_EQ(figures.listed.size(), 1u);
    const ListedPermit& listed = figures.listed.front();
    EXPECT_EQ(listed.permitNumber, "01001");
    EXPECT_EQ(listed.siteAddress, "415 ELM STREET");
    EXPECT_EQ(listed.owner, "JOHN SMITH");
    // The last two digits of the code 105120.
    EXPECT_EQ(listed.units, 20);
    EXPECT_EQ(listed.valuation, 1000000);

    CurrentFormFigures lower;
    // Set before count(), which decides whether a permit is listed as it takes it in.
    lower.threshold = 999999;
    lower.count(permit("01002", "105110", "999999"));
    EXPECT_EQ(lower.listed.size(), 1u);
}

}  // namespace
}  // namespace kv::test
