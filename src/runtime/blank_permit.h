#pragma once

#include <cstdint>

#include "runtime/context.h"

namespace kv {

// Deletes permit p, one journalled change under its claim and its history's lock: its slot
// becomes 512 blanks and its inspection history file is removed, the entry keeping the whole
// record and the history's text. HINUM.SAV keeps its number, so the next number offered does
// not go down.
void blankPermit(Context& ctx, std::int32_t permitNumber);

}  // namespace kv
