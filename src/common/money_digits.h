#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Money in whole dollars (value of construction and the fees) from the whole typed answer, as
// the new-permit entry and the permit edit take it: trailing blanks dropped, "," and "$"
// skipped, "." ends the amount (cents are dropped). Any other character that is not a digit
// refuses the answer, and so do more digits than width, the field they are stored in. An empty
// answer gives no digits and is accepted.
std::optional<std::string> moneyDigits(std::string_view answer, std::size_t width);

}  // namespace kv
