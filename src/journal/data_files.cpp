/*
 * Looks up and reads data files, treating a missing folder like a missing file: the caller gets no
 * value instead of a failure.
 */
#include "journal/data_files.h"

#include "platform/failure.h"

namespace kv {

std::optional<FileStatus> dataFileStatus(FileSystem& files, std::string_view name) {
    try {
        return files.status(name);
    } catch (const Failure& failure) {
        if (failure.code == failure::kPathNotFound) return std::nullopt;
        // Other failures still reach the caller.
        throw;
    }
}

std::optional<std::string> dataFileContents(FileSystem& files, std::string_view name) {
    if (!dataFileStatus(files, name)) return std::nullopt;
    return files.readAll(name);
}

}  // namespace kv
