// numericValue on any text, and rounding its value: never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = kv::numericValue(text);
    kv::roundHalfEven(value);
    kv::numberText(kv::roundHalfEven(value));
    return 0;
}
