#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kv::test {

// An 80-column screen row holding each text at its column (counted from 1), later texts over
// earlier ones, blanks elsewhere. Compared with ScreenSnapshot::text for plain texts, or with
// ScreenSnapshot::bytes for code page 437 ones.
inline std::string line(std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : texts) {
        row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    }
    return row;
}

}  // namespace kv::test
