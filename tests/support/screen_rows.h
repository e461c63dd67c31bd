#pragma once

#include <string>
#include <string_view>

namespace kv::test {

// A screen row as a snapshot shows it: text (UTF-8 glyphs) from column on, blanks around it,
// 80 glyphs in all.
std::string rowAt(int column, std::string_view text);

}  // namespace kv::test
