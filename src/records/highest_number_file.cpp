#include "records/highest_number_file.h"

#include "common/items.h"
#include "common/numeric.h"
#include "records/permit_file.h"

namespace kv {

std::optional<std::int32_t> parseHighestNumber(std::string_view contents) {
    const auto items = readItems(contents);
    if (items.empty()) return std::nullopt;
    const std::string& item = items.front();
    if (item.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    const std::int64_t n = roundHalfEven(numericValue(item));
    if (n < 0 || n > kHighestPermitNumber) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::string highestNumberText(std::int32_t n) {
    return std::to_string(n) + "\r\n";
}

}  // namespace kv
