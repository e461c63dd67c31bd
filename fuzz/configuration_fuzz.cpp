// The configuration reader on any bytes: never a crash, and a file it takes holds sensible values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto config = kv::parseConfiguration(text)) {
        if (config->leftMarginWidth < 0 || config->leftMarginWidth > 32767) std::abort();
    }
    return 0;
}
