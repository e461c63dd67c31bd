#pragma once

#include <cstdint>

#include "runtime/context.h"

namespace kv {

// Deletes permit p: its slot becomes 512 blanks and its inspection history file is deleted.
// HINUM.SAV keeps its number, so the next number offered does not go down.
void blankPermit(Context& ctx, std::int32_t permitNumber);

}  // namespace kv
