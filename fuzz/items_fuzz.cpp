// The item reader of the inspector list, the configuration and the quoted-comma lines: never a
// crash, and what quotedLine writes reads back as the same fields (with typed quotes as "~").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/items.h"
#include "common/quoted_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kv::readItems(text);

    // A field without line ends, commas or Ctrl-Z, and without leading blanks, survives the trip.
    std::string field;
    for (char c : text) {
        if (c != '\r' && c != '\n' && c != '\x1a') field.push_back(c);
    }
    const auto fields = kv::quotedFields(kv::quotedLine({field, "x"}));
    std::string expected = field;
    for (char& c : expected) {
        if (c == '"') c = '~';
    }
    if (fields.size() != 2 || fields[0] != expected || fields[1] != "x") std::abort();
    return 0;
}
