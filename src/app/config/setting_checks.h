#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "runtime/configuration.h"

// The checks of the settings program: a value is taken only when the system can run on it, and
// a refusal says in the clerk's words what the item takes.
namespace kv {

struct Verdict {
    enum class Kind {
        Accepted,       // value holds the answer as it is to be stored
        Refused,        // message says why
        MissingFolder,  // value names a folder that does not exist; folder is its DOS name
    };
    Kind kind = Kind::Refused;
    std::string value;
    std::string message;
    std::string folder;
};

// What the checks need besides the item's answer.
struct CheckContext {
    const FileSystem& files;
    const Configuration& settings;  // the other items as they stand
    // The first permit number of the file that was read; none when there was no file to read.
    std::optional<std::int32_t> savedFirstNumber;
};

// Checks an answer (blanks at both ends are dropped) for one item, 0 to 11.
Verdict checkItem(const CheckContext& context, std::size_t item, std::string_view answer);

// The data directory of the settings, as a DOS name with its trailing backslash.
std::string dataDirectoryName(const Configuration& settings);

}  // namespace kv
