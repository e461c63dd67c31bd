#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What a backup is asked for, read from its command line the DOS way: file patterns of the data
// directory ("*.*" by default), the drive to write to ("a:", drive A by default) and "/s" for the
// folders below it as well. kivaro61's utilities send "*.*" and "a:/s".
namespace kv {

struct BackupRequest {
    std::vector<std::string> patterns;  // matched without regard to letter case
    char drive = 'A';
    bool subfolders = false;
};

// A command line that cannot be read; the program says so and ends with status 2.
struct BackupUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

BackupRequest parseBackupArguments(const std::vector<std::string>& args);
const char* backupUsage();

// Whether a file name matches one of the patterns. "*.*" is every file, as on DOS, names
// without a dot included.
bool matchesPatterns(const BackupRequest& request, const std::string& name);

}  // namespace kv
