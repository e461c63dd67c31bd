#include "support/open_descriptors.h"

#include <system_error>

namespace kv::test {

int openDescriptorsOn(const std::filesystem::path& file) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(entry.path(), ec) == file) ++count;
    }
    return count;
}

}  // namespace kv::test
