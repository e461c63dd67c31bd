/*
 * Checks the wording that a permit's use group and improvement type turn into. One table pairs the
 * raw two-byte codes with the results expected from them, and a single test passes every row
 * through all five wording functions. Two sets of texts are kept apart: the full one for work and
 * building, and a shorter one whose verb and phrase agree with it in many rows but not in all. An
 * empty expected text is a real result, meaning that the codes yield no words there.
 */
#include "printouts/print_wording.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

struct WordingCase {
    std::string useGroup;
    // Leading blanks and trailing letters do not spoil the number: " 7" gives the foundation
    // wording and "1A" the same verb as "1 ". Blank, "0 " and "11" give an empty text.
    std::string improvementType;
    std::string work;
    // Types 6 and 8 win over the use group here: "B " is a business building with type 1A but a
    // mobile home with type 6. Letter case counts too, since "R3" with type 1 is a dwelling while
    // "r3" gives no text.
    std::string building;
    // Unlike the building text, this ignores the case of the letters: "r3" with type 1 needs the
    // permit just as "R3" does. An addition (type 2) to "R3" does not.
    bool sewer;
    // The custom report's shorter forms.
    std::string verb;
    std::string phrase;
};

// Field texts as the record holds them: two bytes, blank-filled.
const WordingCase kWordingCases[] = {
    {"AG", "1 ", "construct", "an agricultural building", false, "construct",
     "an agricultural building"},
    {"aG", "3 ", "alter", "an agricultural building", false, "alter", "an agricultural building"},
    {"A ", "4 ", "repair", "a public assembly bldg.", false, "repair", "a public assembly bldg."},
    {"A2", "5 ", "demolish", "a public assembly bldg.", false, "demolish",
     "a public assembly bldg."},
    {"R4", "2 ", "construct addition to", "a one/two family dwelling", false, "construct add'n to",
     "a one/two family dwelling"},
    {"R3", "1 ", "construct", "a one/two family dwelling", true, "construct",
     "a one/two family dwelling"},
    {"R2", " 7", "construct foundation for", "an apartment building", false, "construct fdn. for",
     "an apartment building"},
    {"R1", "10", "do work listed below on", "a hotel / motel", false, "do work listed below on",
     "a hotel / motel"},
    {"B ", "6 ", "install", "a mobile home", false, "install", "a mobile home"},
    {"R3", "6 ", "install", "a mobile home", false, "install", "a mobile home"},
    {"M ", "8 ", "install", "a premanufactured home", false, "install",
     "a premanufactured dwelling"},
    {"R4", "8 ", "install", "a premanufactured home", true, "install",
     "a premanufactured dwelling"},
    // In the report the use groups tested after the premanufactured home win over it.
    {"R2", "8 ", "install", "a premanufactured home", true, "install", "an apartment building"},
    {"R1", "8 ", "install", "a premanufactured home", true, "install", "a hotel / motel"},
    {"S2", "8 ", "install", "a premanufactured home", false, "install", "a storage facility"},
    {"U ", "8 ", "install", "a premanufactured home", false, "install", "a utility structure"},
    {"r3", "1 ", "construct", "", true, "construct", ""},
    {"r3", "8 ", "install", "a premanufactured home", true, "install",
     "a premanufactured dwelling"},
    {"r3", "9 ", "relocate", "", true, "relocate", ""},
    {"R5", "9 ", "relocate", "", true, "relocate", ""},
    {"R3", "2 ", "construct addition to", "a one/two family dwelling", false, "construct add'n to",
     "a one/two family dwelling"},
    {"a ", "1 ", "construct", "", false, "construct", ""},
    {"E ", "3 ", "alter", "an education building", false, "alter", "an education building"},
    {"F1", "3 ", "alter", "an industrial building", false, "alter", "an industrial building"},
    {"H ", "3 ", "alter", "a high hazard structure", false, "alter", "a high hazard structure"},
    {"I2", "3 ", "alter", "an institutional building", false, "alter", "an institutional building"},
    {"S1", "3 ", "alter", "a storage facility", false, "alter", "a storage facility"},
    {"U ", "3 ", "alter", "a utility structure", false, "alter", "a utility structure"},
    {"  ", "11", "", "", false, "", ""},
    {"B ", "  ", "", "a business/service bldg.", false, "", "a business/service bldg."},
    {"B ", "1A", "construct", "a business/service bldg.", false, "construct",
     "a business/service bldg."},
    {"R3", "0 ", "", "a one/two family dwelling", false, "", "a one/two family dwelling"},
};

TEST(PrintWording, FollowsTheUseGroupAndImprovementType) {
    for (const WordingCase& c : kWordingCases) {
        // The codes are quoted so that their blanks stay visible in a failure message.
        SCOPED_TRACE("use group '" + c.useGroup + "', improvement type '" + c.improvementType +
                     "'");
        EXPECT_EQ(workWording(c.improvementType), c.work);
        EXPECT_EQ(buildingWording(c.useGroup, c.improvementType), c.building);
        EXPECT_EQ(sewerPermitRequired(c.useGroup, c.improvementType), c.sewer);
        EXPECT_EQ(improvementVerb(c.improvementType), c.verb);
        EXPECT_EQ(buildingPhrase(c.useGroup, c.improvementType), c.phrase);
    }
}

}  // namespace
}  // namespace kv::test
