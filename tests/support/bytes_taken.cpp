/*
 * Sums the lengths of the matching ReadAt operations; the last path component must equal the name
 * whole, and no match gives 0.
 */
#include "support/bytes_taken.h"

namespace kv::test {

std::uint64_t bytesTaken(std::span<const FileOperation> operations, std::string_view fileName) {
    std::uint64_t bytes = 0;
    for (const FileOperation& operation : operations) {
        if (operation.kind == FileOperation::Kind::ReadAt &&
            operation.path.filename() == fileName) {
            bytes += operation.length;
        }
    }
    return bytes;
}

}  // namespace kv::test
