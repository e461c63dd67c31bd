#pragma once

#include <initializer_list>
#include <string_view>

#include "common/screen_texts.h"
#include "platform/screen.h"

namespace kv {

// A one-key menu: blue on white with a blue border, the screen cleared, the title box drawn,
// then the entries in red on white, which stays the current colour.
void drawMenu(Screen& screen, std::string_view title, int height, int width,
              std::initializer_list<ScreenText> entries);

}  // namespace kv
