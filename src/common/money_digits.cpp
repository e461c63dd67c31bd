#include "common/money_digits.h"

#include "common/text.h"

namespace kv {

std::optional<std::string> moneyDigits(std::string_view answer, std::size_t width) {
    std::string digits;
    for (const char c : trimRight(answer)) {
        if (c == ',' || c == '$') continue;
        if (c == '.') break;
        if (c < '0' || c > '9') return std::nullopt;
        digits.push_back(c);
    }
    // Cut to the field, the amount would silently lose its last digits.
    if (digits.size() > width) return std::nullopt;
    return digits;
}

}  // namespace kv
