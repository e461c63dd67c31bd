#pragma once

#include "common/steps.h"
#include "records/highest_number_file.h"
#include "runtime/context.h"

// Reading HINUM.SAV under the recovery routine in force.
namespace kv {

// Sets highestPermitNumber to the larger of HINUM.SAV and the highest permit on file in
// BUILDING.DBF, and rewrites HINUM.SAV when the permit file holds more. A HINUM.SAV that is
// empty or holds no number a highest permit can be counts as missing; with no permit on file
// either, the number becomes recordBase, so the next permit offered is firstPermitNumber. A
// missing file is reported as a failure of step, for the routine in force to settle; it goes
// on with nothing read when the routine says next.
void readHighestNumber(Context& ctx, Step step);

}  // namespace kv
