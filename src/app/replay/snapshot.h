#pragma once

#include <array>
#include <string>

#include "platform/screen.h"

namespace kv {

// The screen as it stood when the program waited for a key.
struct ScreenSnapshot {
    int number = 0;  // counts from 1
    int row = 1;
    int column = 1;
    int border = 0;
    std::array<std::string, kScreenRows> text;   // 80 glyphs each, as UTF-8
    std::array<std::string, kScreenRows> attrs;  // 160 lower-case hex digits each

    static ScreenSnapshot of(const Screen& screen, int number);
    // "--- screen N row R column C border B ---", the 25 text lines, with attrs the 25 lines
    // of attributes; every line ended by a line feed.
    std::string format(bool withAttrs) const;
};

}  // namespace kv
