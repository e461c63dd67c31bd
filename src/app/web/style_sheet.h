#pragma once

#include <string_view>

namespace kv::web {

// style.css, built into the program.
std::string_view styleSheet();

}  // namespace kv::web
