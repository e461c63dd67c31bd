#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

// The data files as a change notes them and its steps find them. A file that cannot be looked
// at is never taken for one that is not there: that failure is thrown.
namespace kv {

// Nothing when there is no such file, or no folder for it.
std::optional<FileStatus> dataFileStatus(FileSystem& files, std::string_view name);
// The whole file; nothing when there is none.
std::optional<std::string> dataFileContents(FileSystem& files, std::string_view name);

}  // namespace kv
