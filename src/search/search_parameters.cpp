/*
 * Ties each entry of the parameter screen to the permit field it is compared with and the rule for
 * comparing. Position is the link: value i typed on the screen belongs to row i of the table, and
 * ParameterTests pairs them by that index. It keeps only the pairs with a value, which metBy()
 * tries in table order until one fails.
 */
#include "search/search_parameters.h"

#include <algorithm>

namespace kv {
namespace {

// With the member as a template argument, each field gets a plain function whose address fits
// SearchParameter::field.
template <auto Member>
std::string_view fieldOf(const PermitRecord& permit) {
    return (permit.*Member).view();
}

// A field of the owner's or the applicant's part of the record.
template <auto Party, auto Member>
std::string_view partyFieldOf(const PermitRecord& permit) {
    return ((permit.*Party).*Member).view();
}

using R = PermitRecord;
using P = PartyRecord;
using M = MatchRule;

}  // namespace

// Rows and kSearchParameterCount change together: with too few rows the array still compiles, and
// its last entries have a null field function.
const std::array<SearchParameter, kSearchParameterCount> kSearchParameters = {{
    {"PROPERTY NO.:", 7, 2, 7, 16, 20, fieldOf<&R::propertyNumber>, M::PrefixAnyCase},
    {"LEGAL DESCR.:", 9, 2, 9, 16, 20, fieldOf<&R::legalDescription>, M::PrefixAnyCase},
    {"STREET NUMBER:", 11, 2, 11, 17, 10, fieldOf<&R::streetNumber>, M::PrefixAnyCase},
    {"STREET NAME:", 13, 2, 13, 15, 25, fieldOf<&R::streetName>, M::PrefixAnyCase},
    {"TYPE OF IMPROVEMENT:", 15, 2, 15, 23, 2, fieldOf<&R::improvementType>, M::Number},
    {"NO. OF STORIES:", 17, 2, 17, 18, 2, fieldOf<&R::stories>, M::PrefixExactCase},
    {"OWNER FIRST NAME:", 19, 2, 19, 20, 15, partyFieldOf<&R::owner, &P::firstName>,
     M::PrefixAnyCase},
    {"OWNER LAST NAME:", 21, 2, 21, 19, 15, partyFieldOf<&R::owner, &P::lastName>,
     M::PrefixAnyCase},
    {"OWNER ZIP CODE:", 23, 2, 23, 18, 10, partyFieldOf<&R::owner, &P::zip>, M::PrefixExactCase},
    {"APP. FIRST NAME:", 7, 40, 7, 58, 15, partyFieldOf<&R::applicant, &P::firstName>,
     M::PrefixAnyCase},
    {"APP. LAST NAME:", 9, 40, 9, 57, 15, partyFieldOf<&R::applicant, &P::lastName>,
     M::PrefixAnyCase},
    {"APP. ZIP CODE:", 11, 40, 11, 55, 10, partyFieldOf<&R::applicant, &P::zip>,
     M::PrefixExactCase},
    {"PERMIT STATUS:", 13, 40, 13, 55, 1, fieldOf<&R::permitStatus>, M::PrefixExactCase},
    {"CONSTRUCTION TYPE:", 15, 40, 15, 59, 2, fieldOf<&R::constructionType>, M::PrefixAnyCase},
    {"USE GROUP:", 17, 40, 17, 51, 2, fieldOf<&R::useGroup>, M::PrefixAnyCase},
    {"LOCATED IN FLOODPLAIN (Y/N):", 19, 40, 19, 68, 1, fieldOf<&R::floodHazard>, M::WholeAnyCase},
    {"PLANS APPROVED (Y/N):", 21, 40, 21, 62, 1, fieldOf<&R::pa347Required>, M::WholeAnyCase},
    {"CENSUS CODE:", 23, 40, 23, 53, 6, fieldOf<&R::censusCode>, M::PrefixExactCase},
}};

// Only an empty string counts as not given; a value of spaces is given and is tested.
bool anyParameterGiven(const SearchParameterValues& values) {
    return std::any_of(values.begin(), values.end(),
                       [](const std::string& v) { return !v.empty(); });
}

ParameterTests::ParameterTests(const SearchParameterValues& values) {
    for (std::size_t i = 0; i < kSearchParameterCount; ++i) {
        // The pairs are packed from the front: values at indexes 3 and 8 alone become given_[0]
        // and given_[1], with count_ 2. If none is given, count_ stays 0 and metBy() holds for
        // every permit.
        if (!values[i].empty()) given_[count_++] = {&kSearchParameters[i], values[i]};
    }
}

}  // namespace kv
