#include "search/date_range.h"

#include <cstdint>
#include <tuple>

namespace kv {
namespace {

constexpr std::size_t kFullDate = 10;

// Year, month and day of a date, by position. A short text yields shorter parts, which sort
// before every digit, as blanks do.
std::tuple<std::string_view, std::string_view, std::string_view> dateParts(std::string_view date) {
    const std::string_view year = date.substr(date.size() >= 4 ? date.size() - 4 : 0);
    const std::string_view day = date.size() > 3 ? date.substr(3, 2) : std::string_view();
    return {year, date.substr(0, 2), day};
}

// A date of the full form mm-dd-yyyy as year, month and day in eight bytes, so that two such
// dates compare as two numbers, as their parts compare as texts.
std::uint64_t fullDateKey(std::string_view date) {
    const auto at = [date](std::size_t i, int shift) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(date[i])) << shift;
    };
    return at(6, 56) | at(7, 48) | at(8, 40) | at(9, 32) | at(0, 24) | at(1, 16) | at(3, 8) |
           at(4, 0);
}

}  // namespace

bool dateInRange(std::string_view date, std::string_view from, std::string_view through) {
    // The scans test a date for every permit, nearly always three of the full form.
    if (date.size() == kFullDate && from.size() == kFullDate && through.size() == kFullDate) {
        const std::uint64_t key = fullDateKey(date);
        return fullDateKey(from) <= key && key <= fullDateKey(through);
    }
    const auto d = dateParts(date);
    return !(d < dateParts(from)) && !(dateParts(through) < d);
}

}  // namespace kv
