#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// A screen that tells the clerk what another terminal did or is doing, in the look of the
// system's notices: cleared in the menu colours, the title box, the lines in the prompt colours
// from row 11 on (every other row), then a wait for any key.
void otherTerminalScreen(Context& ctx, std::string_view title,
                         std::initializer_list<std::string_view> lines);

}  // namespace kv
