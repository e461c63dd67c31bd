#pragma once

#include <string>
#include <string_view>

#include "records/permit_record.h"

// Which permits the address search finds. Pure: typed texts and a permit in, yes or no out.
//
// Both the typed texts and the stored fields are compared in one form: letters as capitals,
// the blanks in front dropped and every run of blanks inside taken as one blank, so that
// "main  st" finds "MAIN ST". The street name is found from the left, the end of the stored
// name counting as a blank: "MAIN" finds "MAIN ST" and "MAINE AVE", "MAIN " only the first.
// A street number, when one is given, must be the whole stored number ("12" finds 12, not 120).
namespace kv {

class AddressMatch {
  public:
    AddressMatch(std::string_view streetNumber, std::string_view streetName);

    // Nothing to look for: the street name holds no more than blanks.
    bool noStreetName() const { return name_.empty(); }
    bool matches(const PermitRecord& permit) const;
    // The same for a permit's stored street number and street name, as kept apart from its
    // record (an index of the site addresses).
    bool matches(std::string_view storedNumber, std::string_view storedName) const;

  private:
    std::string number_;  // empty: any number
    std::string name_;
};

}  // namespace kv
