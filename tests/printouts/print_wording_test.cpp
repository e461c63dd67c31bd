#include "printouts/print_wording.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

struct WordingCase {
    std::string useGroup;
    std::string improvementType;
    std::string work;
    std::string building;
    bool sewer;
};

// Field texts as the record holds them: two bytes, blank-filled.
const WordingCase kWordingCases[] = {
    {"AG", "1 ", "construct", "an agricultural building", false},
    {"aG", "3 ", "alter", "an agricultural building", false},
    {"A ", "4 ", "repair", "a public assembly bldg.", false},
    {"A2", "5 ", "demolish", "a public assembly bldg.", false},
    {"R4", "2 ", "construct addition to", "a one/two family dwelling", false},
    {"R3", "1 ", "construct", "a one/two family dwelling", true},
    {"R2", " 7", "construct foundation for", "an apartment building", false},
    {"R1", "10", "do work listed below on", "a hotel / motel", false},
    {"B ", "6 ", "install", "a mobile home", false},
    {"R3", "6 ", "install", "a mobile home", false},
    {"M ", "8 ", "install", "a premanufactured home", false},
    {"r3", "1 ", "construct", "", true},
    {"r3", "8 ", "install", "a premanufactured home", true},
    {"r3", "9 ", "relocate", "", true},
    {"R5", "9 ", "relocate", "", true},
    {"R3", "2 ", "construct addition to", "a one/two family dwelling", false},
    {"a ", "1 ", "construct", "", false},
    {"E ", "3 ", "alter", "an education building", false},
    {"F1", "3 ", "alter", "an industrial building", false},
    {"H ", "3 ", "alter", "a high hazard structure", false},
    {"I2", "3 ", "alter", "an institutional building", false},
    {"S1", "3 ", "alter", "a storage facility", false},
    {"U ", "3 ", "alter", "a utility structure", false},
    {"  ", "11", "", "", false},
    {"B ", "  ", "", "a business/service bldg.", false},
    {"B ", "1A", "construct", "a business/service bldg.", false},
    {"R3", "0 ", "", "a one/two family dwelling", false},
};

TEST(PrintWording, FollowsTheUseGroupAndImprovementType) {
    for (const WordingCase& c : kWordingCases) {
        SCOPED_TRACE("use group '" + c.useGroup + "', improvement type '" + c.improvementType +
                     "'");
        EXPECT_EQ(workWording(c.improvementType), c.work);
        EXPECT_EQ(buildingWording(c.useGroup, c.improvementType), c.building);
        EXPECT_EQ(sewerPermitRequired(c.useGroup, c.improvementType), c.sewer);
    }
}

}  // namespace
}  // namespace kv::test
