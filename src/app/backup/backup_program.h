#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_io.h"

// backup: the data directory (the current directory) archived into the backup destination,
// with what was written told on the output.
namespace kv {

struct BackupSettings {
    // KIVARO61_BACKUP: the destination whatever the drive.
    std::optional<std::filesystem::path> backupDirectory;
    // The directory a drive letter stands for (KIVARO61_DRIVE_<letter>); none when unset.
    std::function<std::optional<std::filesystem::path>(char)> drive;
};

// Returns the exit status: 0 written and checked, 1 not written (the destination missing or
// full, a file unreadable), 2 a command line it cannot read. Every file operation goes through
// io.
int runBackup(FileIo& io, const std::vector<std::string>& args, const BackupSettings& settings,
              const std::filesystem::path& source, const std::tm& now, std::ostream& out);

}  // namespace kv
