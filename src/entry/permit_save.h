#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/context.h"

namespace kv {

// The number a new permit entered as wanted is saved under, as HINUM.SAV (highest) and the
// slots stand: wanted while no permit of that number is in its slot; else the first number above
// both wanted and highest whose slot holds no permit of it. Nothing when no number up to 99999 is
// left. Pure.
std::optional<std::int32_t> numberToSave(std::int32_t wanted, std::int32_t highest,
                                         const std::function<bool(std::int32_t)>& inUse);

// Saves the new permit in the record buffer (S on the review page): its slot written and
// HINUM.SAV raised, one journalled change under the permit-number lock, under which HINUM.SAV and
// the slot are read again, so that two permits never share a slot. When another terminal saved
// the number first, the permit takes the next free one (the record buffer with it), and a screen
// says so before anything is printed. False when no number is left and nothing was saved.
bool savePermit(Context& ctx);

}  // namespace kv
