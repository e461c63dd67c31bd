/*
 * Scans the key and value pairs of /proc/self/io until rchar:, which counts cached reads too.
 */
#include "support/bytes_read.h"

#include <fstream>
#include <string>

namespace kv::test {

std::optional<long long> bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return std::nullopt;
}

}  // namespace kv::test
