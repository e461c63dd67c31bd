#pragma once

#include <string_view>

// The wordings of the permit sentence "Permit to <work> <building> located at:" and the remark
// lines chosen from the permit's codes. Pure: the record's field texts in, wording out.
namespace kv {

// By the value of the improvement type: "construct" for 1 ... "do work listed below on" for 10;
// empty for any other value.
std::string_view workWording(std::string_view improvementType);

// By the use group (compared as stored, upper case only, except agricultural, which is
// recognised in any case) and then by the improvement type: a premanufactured home (8) and a
// mobile home (6) are named as such whatever the use group. Empty when nothing applies.
std::string_view buildingWording(std::string_view useGroup, std::string_view improvementType);

// A dwelling (use group R or r) that is newly built (1), premanufactured (8) or relocated (9)
// needs its sewer or septic permit first.
bool sewerPermitRequired(std::string_view useGroup, std::string_view improvementType);

}  // namespace kv
