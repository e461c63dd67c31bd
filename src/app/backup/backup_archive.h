#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/backup/backup_request.h"
#include "platform/file_io.h"

// The archive of a backup: a tar.gz of the chosen files of the data directory, written under a
// temporary name, read back and checked, and only then given its final name, so that no half
// archive ever stands under a backup's name.
namespace kv {

// What went wrong, in words for the clerk; nothing is left in the destination.
struct BackupFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArchivedFile {
    std::string name;  // relative to the data directory, "/" between folders
    std::uintmax_t size = 0;
    bool folder = false;
};

struct BackupReport {
    std::filesystem::path archive;
    std::uintmax_t archiveSize = 0;
    std::vector<ArchivedFile> files;  // in archive order
};

// The archive's name for a moment: KIVARO61-YYYYMMDD-HHMMSS.tar.gz.
std::string archiveName(const std::tm& when);

// Archives the files of source that the request chooses into destination (which must exist),
// named for when; a folder of source that is the destination or holds it is left out, and so are
// the terminals' folders of work files, the lock file and the companion programs (executable
// files named as kivaro61 starts them) of source itself. Each file is read under its lock
// (backup_locks.h), while the terminals on source go on working. Entries are named relative to
// source, so that the archive is restored by unpacking it in the data directory. Every file is
// read, and the archive written, through io. Throws BackupFailure.
BackupReport writeBackup(FileIo& io, const std::filesystem::path& source,
                         const std::filesystem::path& destination, const BackupRequest& request,
                         const std::tm& when);

}  // namespace kv
