#pragma once

#include <cstdint>
#include <optional>

#include "journal/lock_set.h"
#include "runtime/context.h"

namespace kv {

// The claim of a permit that a terminal is changing (an edit, a delete, an inspection report
// that sets its status): taken when the change starts and held while its screens wait, until it
// ends, so that no other terminal changes the permit meanwhile; any terminal may still read it.
// It is tried, never waited for: when another terminal holds it, a screen says "PERMIT 01234B
// IS BEING CHANGED ON ANOTHER TERMINAL." and waits for a key, and there is no claim.
std::optional<LockSet> claimPermit(Context& ctx, std::int32_t permitNumber);

}  // namespace kv
