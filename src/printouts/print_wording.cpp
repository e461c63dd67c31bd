/*
 * Turns the permit's codes into the words of the permit sentence and of the custom report. Both
 * forms run through the same two functions, workWordingIn and buildingWordingIn, and the public
 * functions only choose the Form. A code without a wording gives an empty view, not an error. The
 * views point to string literals, so they stay valid after the arguments are gone.
 */
#include "printouts/print_wording.h"

#include <array>

#include "common/numeric.h"

namespace kv {
namespace {

// The two forms of the same table: the permit sentence's and the custom report's shorter one.
enum class Form { Permit, Report };

struct WorkWording {
    std::string_view permit;
    std::string_view shortened;  // the report's form where it differs
};

// Index n - 1 holds the wording of improvement type n.
constexpr std::array<WorkWording, 10> kWorkWordings = {{
    {"construct", {}},
    {"construct addition to", "construct add'n to"},
    {"alter", {}},
    {"repair", {}},
    {"demolish", {}},
    {"install", {}},
    {"construct foundation for", "construct fdn. for"},
    {"install", {}},
    {"relocate", {}},
    {"do work listed below on", {}},
}};

bool typeIs(std::string_view improvementType, double code) {
    return numericValue(improvementType) == code;
}

// The zero byte stands for an empty text and matches none of the letters tested below, so callers
// need no check of their own.
char firstOf(std::string_view text) {
    return text.empty() ? '\0' : text.front();
}

// Use groups R, S and U are left out here because later tests in buildingWordingIn set them. A
// lower-case letter falls to the default.
std::string_view byFirstLetter(char first) {
    switch (first) {
        case 'A':
            return "a public assembly bldg.";
        case 'B':
            return "a business/service bldg.";
        case 'E':
            return "an education building";
        case 'F':
            return "an industrial building";
        case 'H':
            return "a high hazard structure";
        case 'I':
            return "an institutional building";
        case 'M':
            return "a mercantile building";
        default:
            return {};
    }
}

bool isAgricultural(std::string_view useGroup) {
    return useGroup.size() == 2 && (useGroup[0] == 'A' || useGroup[0] == 'a') &&
           (useGroup[1] == 'G' || useGroup[1] == 'g');
}

// Type 7 gives "construct fdn. for" in the report and "construct foundation for" on the permit.
// Type 4 gives "repair" in both, since its shortened form is empty. Type 11 matches no entry and
// gives an empty wording.
std::string_view workWordingIn(Form form, std::string_view improvementType) {
    for (std::size_t n = 1; n <= kWorkWordings.size(); ++n) {
        if (!typeIs(improvementType, static_cast<double>(n))) continue;
        const WorkWording& wording = kWorkWordings[n - 1];
        return form == Form::Report && !wording.shortened.empty() ? wording.shortened
                                                                  : wording.permit;
    }
    return {};
}

std::string_view buildingWordingIn(Form form, std::string_view useGroup,
                                   std::string_view improvementType) {
    // Later tests win: "AG" is first taken for an assembly building, then for agricultural.
    const char first = firstOf(useGroup);
    // The order of the tests below is the rule of precedence, so moving one changes the wording.
    // With type 8 and use group R2 the report says "an apartment building", while the permit says
    // "a premanufactured home". With type 8 and R3 the report says "a premanufactured dwelling",
    // because the R3 test comes before it.
    std::string_view wording = byFirstLetter(first);
    if (isAgricultural(useGroup)) wording = "an agricultural building";
    if (useGroup == "R3" || useGroup == "R4") wording = "a one/two family dwelling";
    // The report tests a premanufactured home here, so that the use groups below still win.
    if (form == Form::Report && typeIs(improvementType, 8)) wording = "a premanufactured dwelling";
    if (useGroup == "R2") wording = "an apartment building";
    if (useGroup == "R1") wording = "a hotel / motel";
    if (first == 'S') wording = "a storage facility";
    if (first == 'U') wording = "a utility structure";
    if (form == Form::Permit && typeIs(improvementType, 8)) wording = "a premanufactured home";
    // Coming last in both forms, type 6 replaces whatever the use group gave.
    if (typeIs(improvementType, 6)) wording = "a mobile home";
    return wording;
}

}  // namespace

std::string_view workWording(std::string_view improvementType) {
    return workWordingIn(Form::Permit, improvementType);
}

std::string_view buildingWording(std::string_view useGroup, std::string_view improvementType) {
    return buildingWordingIn(Form::Permit, useGroup, improvementType);
}

std::string_view improvementVerb(std::string_view improvementType) {
    return workWordingIn(Form::Report, improvementType);
}

std::string_view buildingPhrase(std::string_view useGroup, std::string_view improvementType) {
    return buildingWordingIn(Form::Report, useGroup, improvementType);
}

bool sewerPermitRequired(std::string_view useGroup, std::string_view improvementType) {
    // Either case of R counts here, unlike in the building wording: "r3" with type 1 needs the
    // sewer permit although buildingWording finds no words for it.
    const char first = firstOf(useGroup);
    return (first == 'R' || first == 'r') &&
           (typeIs(improvementType, 1) || typeIs(improvementType, 8) || typeIs(improvementType, 9));
}

}  // namespace kv
