#pragma once

#include <string_view>

namespace kv {

// The shared period test of the full search, the scheduling and the reports. Each date is
// taken apart by position only: the year is its last four characters, the month its first two,
// the day its fourth and fifth; the parts are compared as text. date is in range when its
// (year, month, day) is neither before that of from nor after that of through. A blank date is
// before every date; with from after through nothing is in range.
bool dateInRange(std::string_view date, std::string_view from, std::string_view through);

}  // namespace kv
