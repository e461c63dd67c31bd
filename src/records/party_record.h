#pragma once

#include <cstddef>
#include <string>

#include "records/fixed_text.h"

namespace kv {

// The name and address of a party to a permit, the owner or the applicant: 102 bytes of the
// permit record, laid out the same way for both.
struct PartyRecord {
    FixedText<15> firstName;
    FixedText<15> lastName;
    FixedText<36> address;
    FixedText<24> city;
    FixedText<2> state;
    FixedText<10> zip;

    // The first name without its trailing blanks, a blank, the last name as stored.
    std::string fullName() const;
    // The city without its trailing blanks (cut to cityWidth), a blank, the state and the ZIP
    // code as stored.
    std::string cityStateZip(std::size_t cityWidth = std::string::npos) const;
};

static_assert(sizeof(PartyRecord) == 102);

}  // namespace kv
