#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/headless/test_file_io.h"

namespace kv::test {

// The bytes the operations read from the files named fileName (in any directory), as asked
// for: what a program took from such a file.
std::uint64_t bytesTaken(std::span<const FileOperation> operations, std::string_view fileName);

}  // namespace kv::test
