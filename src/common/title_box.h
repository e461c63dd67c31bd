#pragma once

#include <string_view>

#include "platform/screen.h"

namespace kv {

// The framed heading of most screens, in the colours in effect: the title at row 11 - h/2,
// centred on column 41; a double-line frame of width w from row 12 - h/2 to row h/2 + 12,
// centred the same way. Positions are rounded, halves to even. The inside is not cleared.
void titleBox(Screen& screen, std::string_view title, int height, int width);

}  // namespace kv
