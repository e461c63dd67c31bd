#pragma once

#include <cstdint>
#include <optional>

#include "records/permit_file.h"
#include "records/permit_record.h"
#include "runtime/context.h"

namespace kv {

// The record in the slot of permit p, read through BUILDING.DBF opened for the step under the
// recovery routine in force. A slot past the end reads as never written.
PermitRecord readPermitSlot(Context& ctx, Step step, std::int32_t permitNumber);

// The record of the permit whose number a call or a key stands for, read through permits as step
// under the recovery routine in force: when the number lies from firstPermitNumber through
// highestPermitNumber and the slot holds that number. None for a number outside the range, and
// for a permit deleted or never saved.
std::optional<PermitRecord> permitOnFile(Context& ctx, const PermitFile& permits, Step step,
                                         double number);

}  // namespace kv
