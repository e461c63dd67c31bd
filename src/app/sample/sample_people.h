#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/sample/sample_random.h"
#include "entry/permit_answers.h"

// Names and addresses of the sample's owners, applicants and inspectors.
namespace kv::sample {

// The town of the sample: the jurisdiction and the city, state and ZIP offered to new permits.
inline constexpr std::string_view kJurisdiction = "CITY OF SPRINGFIELD";
inline constexpr std::string_view kTownCity = "SPRINGFIELD";
inline constexpr std::string_view kTownState = "IL";
inline constexpr std::string_view kTownZip = "62701";

struct SiteAddress {
    std::string number;
    std::string street;

    std::string line() const { return number + " " + street; }
};

// A building site in town.
SiteAddress siteAddress(SampleRandom& random);

// A person, living at home (a town address when not given) or out of town.
PartyAnswers household(SampleRandom& random);
PartyAnswers householdAt(const SiteAddress& home, SampleRandom& random);
// A firm that owns buildings, a public body, a contractor or architect.
PartyAnswers business(SampleRandom& random);
PartyAnswers publicBody(SampleRandom& random);
PartyAnswers contractor(SampleRandom& random);

// The inspectors of the department, in the order they joined it.
std::vector<std::string_view> inspectorNames();

}  // namespace kv::sample
