/*
 * Joins a party's fields into printable texts, trimming only the first field of each so that
 * single blanks separate them.
 */
#include "records/party_record.h"

namespace kv {

std::string PartyRecord::fullName() const {
    return firstName.trimmed() + " " + lastName.str();
}

std::string PartyRecord::cityStateZip(std::size_t cityWidth) const {
    return city.trimmed().substr(0, cityWidth) + " " + state.str() + " " + zip.str();
}

}  // namespace kv
