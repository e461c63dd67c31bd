#pragma once

#include <cstdint>

#include "records/permit_record.h"
#include "runtime/context.h"

namespace kv {

// The record in the slot of permit p, read through BUILDING.DBF opened for the step under the
// recovery routine in force. A slot past the end reads as never written.
PermitRecord readPermitSlot(Context& ctx, Step step, std::int32_t permitNumber);

}  // namespace kv
