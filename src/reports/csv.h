#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One line of comma-separated values as spreadsheets read them: a field holding a comma, a
// double quote or a line end is enclosed in double quotes, with its quotes doubled; the line
// ends with CR LF. The fields are taken as they are (UTF-8 for the exports).
std::string csvLine(const std::vector<std::string>& fields);

// A stored text (code page 437 bytes) as the exports write it: made printable, without the
// blanks at both ends, in UTF-8.
std::string csvText(std::string_view storedText);

}  // namespace kv
