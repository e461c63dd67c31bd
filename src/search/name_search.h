#pragma once

#include "runtime/context.h"
#include "search/result_list.h"

namespace kv {

enum class NameSearchEnd {
    BothBlank,  // no search was made: the caller goes back to the main menu (returnCode 1)
    Searched,   // the hits are in the result list, which may be empty
};

// The quick search by owner name, from the search menu and the inspection request: asks for
// the owner's first and last name and lists in results every permit from highestPermitNumber
// down over normalRangeSize + 1 permits (never below slot 1) whose owner names begin with
// them, letter case ignored. The caller shows the list or the not-found screen.
NameSearchEnd nameSearch(Context& ctx, ResultList& results);

}  // namespace kv
