#pragma once

#include "search/full_search.h"

namespace kv {

// The scan over the conditions as given: every slot from the upper bound down to the lower
// one, never below slot 1 or permit 1, is read once. A slot whose stored number differs from its
// own is repaired before it is tested: blanked but for its first byte and written back, its
// former bytes first appended to REPAIRED.DBF when they held anything but blanks and zero bytes
// after the first byte (so a slot blanked by an earlier repair is not kept again). A slot that
// holds only blanks after its first byte (a deleted permit) is already as a repair leaves it and
// is tested as the scan read it.
// The hits go to results and, when printSearchResults is set, to the printer as they are found.
// returnCode 1 afterwards.
void fullSearchScan(Context& ctx, ResultList& results, const SearchConditions& conditions);

}  // namespace kv
