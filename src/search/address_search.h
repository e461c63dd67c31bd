#pragma once

#include "runtime/context.h"
#include "search/result_list.h"

namespace kv {

enum class AddressSearchEnd {
    NoStreetName,  // no search was made: the caller goes back to the main menu
    Searched,      // the hits are in the result list, which may be empty
};

// Search menu A: asks for a street number (which may be left blank) and the start of a street
// name, and lists in results every permit from highestPermitNumber down to the first permit
// whose site address they give (search/address_match.h says how they are compared). Every
// permit is searched: an address outlives the permits taken out on it. The caller shows the
// list or the not-found screen.
AddressSearchEnd addressSearch(Context& ctx, ResultList& results);

}  // namespace kv
