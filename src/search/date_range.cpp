#include "search/date_range.h"

#include <bit>
#include <cstdint>
#include <cstring>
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

// Four or two bytes of a text from at on as a big-endian number: earlier bytes weigh more, as
// in a comparison of texts.
std::uint32_t fourBytesAt(std::string_view text, std::size_t at) {
    std::uint32_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return std::endian::native == std::endian::little ? __builtin_bswap32(word) : word;
}
std::uint16_t twoBytesAt(std::string_view text, std::size_t at) {
    std::uint16_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return std::endian::native == std::endian::little ? __builtin_bswap16(word) : word;
}

// A date of the full form mm-dd-yyyy as year, month and day in one number, so that two such
// dates compare as two numbers, as their parts compare as texts.
std::uint64_t fullDateKey(std::string_view date) {
    return std::uint64_t{fourBytesAt(date, 6)} << 32 | std::uint64_t{twoBytesAt(date, 0)} << 16 |
           twoBytesAt(date, 3);
}

}  // namespace

bool dateInRange(std::string_view date, std::string_view from, std::string_view through) {
    return DatePeriod(from, through).contains(date);
}

DatePeriod::DatePeriod(std::string_view from, std::string_view through)
    : from_(from),
      through_(through),
      fullForm_(from.size() == kFullDate && through.size() == kFullDate) {
    if (fullForm_) {
        fromKey_ = fullDateKey(from_);
        throughKey_ = fullDateKey(through_);
    }
}

bool DatePeriod::contains(std::string_view date) const {
    // The scans test a date for every permit, nearly always three of the full form.
    if (fullForm_ && date.size() == kFullDate) {
        const std::uint64_t key = fullDateKey(date);
        return fromKey_ <= key && key <= throughKey_;
    }
    const auto d = dateParts(date);
    return !(d < dateParts(from_)) && !(dateParts(through_) < d);
}

}  // namespace kv
