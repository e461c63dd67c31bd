#include "search/date_range.h"

#include <tuple>

namespace kv {
namespace {

// Year, month and day of a date, by position. A short text yields shorter parts, which sort
// before every digit, as blanks do.
std::tuple<std::string_view, std::string_view, std::string_view> dateParts(std::string_view date) {
    const std::string_view year = date.substr(date.size() >= 4 ? date.size() - 4 : 0);
    const std::string_view day = date.size() > 3 ? date.substr(3, 2) : std::string_view();
    return {year, date.substr(0, 2), day};
}

}  // namespace

bool dateInRange(std::string_view date, std::string_view from, std::string_view through) {
    const auto d = dateParts(date);
    return !(d < dateParts(from)) && !(dateParts(through) < d);
}

}  // namespace kv
