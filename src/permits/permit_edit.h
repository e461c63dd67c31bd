#pragma once

#include "runtime/context.h"

namespace kv {

// Changes one item of the permit in the record buffer, chosen by its summary letter; writes
// nothing to the permit file. False when nothing was changed (A or Z): the caller then reads
// the permit again. Every other item counts as a change, even an empty answer that kept a field.
bool editPermit(Context& ctx);

}  // namespace kv
