#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// Whether a typed data string is taken: 19 characters whose first five are digits naming a
// permit from firstPermitNumber through highestPermitNumber. Pure.
bool dataStringAccepted(std::string_view typed, std::int32_t firstPermitNumber,
                        std::int32_t highestPermitNumber);

// Inspection menu R: one report after another, each a data string with the inspector's notes,
// until Q or the quit prompt's Y. A saved report sets the permit's status by its action digit,
// adds the inspection line to the permit's history, offers a reinspection when violations were
// noted, and prints the certificate of occupancy (or refuses it while violations are noted).
void inspectionReport(Context& ctx);

}  // namespace kv
