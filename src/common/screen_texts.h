#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/screen.h"

namespace kv {

// One fixed text of a screen and where it stands.
struct ScreenText {
    int row;
    int column;
    std::string_view text;
};

// Writes each text at its place in the current colours: the static part of a screen as a table.
void printTexts(Screen& screen, std::initializer_list<ScreenText> texts);

}  // namespace kv
