#pragma once

#include <filesystem>

namespace kv::test {

// How many descriptors of this process are open on file.
int openDescriptorsOn(const std::filesystem::path& file);

}  // namespace kv::test
