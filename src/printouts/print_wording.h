#pragma once

#include <string_view>

// The wordings of the permit sentence "Permit to <work> <building> located at:" and the remark
// lines chosen from the permit's codes, and the shorter forms of the same table that the custom
// report's permit lines use. Pure: the record's field texts in, wording out.
namespace kv {

// By the value of the improvement type: "construct" for 1 ... "do work listed below on" for 10;
// empty for any other value.
std::string_view workWording(std::string_view improvementType);

// By the use group (compared as stored, upper case only, except agricultural, which is
// recognised in any case) and then by the improvement type: a premanufactured home (8) and a
// mobile home (6) are named as such whatever the use group. Empty when nothing applies.
std::string_view buildingWording(std::string_view useGroup, std::string_view improvementType);

// The custom report's forms. improvementVerb is workWording with "construct add'n to" for 2 and
// "construct fdn. for" for 7. buildingPhrase names a premanufactured home (8) "a premanufactured
// dwelling", and tests it before the use groups R2 and R1, storage and utility, which then win
// over it; a mobile home stays a mobile home.
std::string_view improvementVerb(std::string_view improvementType);
std::string_view buildingPhrase(std::string_view useGroup, std::string_view improvementType);

// A dwelling (use group R or r) that is newly built (1), premanufactured (8) or relocated (9)
// needs its sewer or septic permit first.
bool sewerPermitRequired(std::string_view useGroup, std::string_view improvementType);

}  // namespace kv
