#pragma once

#include <optional>

namespace kv::test {

// The bytes this process has read so far, this reading included in the next count; none where
// the system keeps no such count (/proc/self/io).
std::optional<long long> bytesRead();

}  // namespace kv::test
