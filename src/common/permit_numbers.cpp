#include "common/permit_numbers.h"

namespace kv {

std::string fiveDigits(std::string_view numberText) {
    const std::string padded = "0000" + std::string(numberText);
    return padded.substr(padded.size() > 5 ? padded.size() - 5 : 0);
}

std::string fiveDigits(std::int32_t number) {
    return fiveDigits(std::to_string(number));
}

}  // namespace kv
