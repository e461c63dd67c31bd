// The keyboard reader's item and number rules on any typed line: never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/item_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (const auto item = kv::parseItemAnswer(line)) {
        if (item->size() > line.size()) std::abort();
    }
    kv::parseNumberAnswer(line);
    return 0;
}
