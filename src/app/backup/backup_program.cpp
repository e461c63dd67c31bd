#include "app/backup/backup_program.h"

#include <iomanip>
#include <map>

#include "app/backup/backup_archive.h"
#include "app/backup/backup_request.h"
#include "common/text.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

fs::path destinationOf(const BackupRequest& request, const BackupSettings& settings) {
    if (settings.backupDirectory) return *settings.backupDirectory;
    if (const auto dir = settings.drive ? settings.drive(request.drive) : std::nullopt) return *dir;
    // An unset drive letter stands for the file system root elsewhere; an archive is not to be
    // dropped there.
    const std::string letter(1, request.drive);
    throw BackupFailure("DRIVE " + letter + ": STANDS FOR NO DIRECTORY. SET KIVARO61_DRIVE_" +
                        letter + " OR KIVARO61_BACKUP TO THE BACKUP DIRECTORY.");
}

// Each file of the data directory on a line, each folder below it with its count and bytes. A
// name is shown printable, as no name of the directory may send the terminal a control code.
void tell(const BackupReport& report, std::ostream& out) {
    struct Folder {
        std::uintmax_t files = 0;
        std::uintmax_t bytes = 0;
    };
    std::map<std::string, Folder> folders;
    std::uintmax_t files = 0;
    std::uintmax_t bytes = 0;
    for (const ArchivedFile& file : report.files) {
        const auto slash = file.name.find('/');
        if (file.folder && slash == std::string::npos) folders[file.name];
        if (file.folder) continue;
        ++files;
        bytes += file.size;
        if (slash == std::string::npos) {
            out << "  " << std::left << std::setw(30) << printableText(file.name) << std::right
                << std::setw(12) << file.size << "\n";
        } else {
            Folder& folder = folders[file.name.substr(0, slash)];
            ++folder.files;
            folder.bytes += file.size;
        }
    }
    for (const auto& [name, folder] : folders) {
        out << "  " << std::left << std::setw(30) << printableText(name + "\\") << std::right
            << std::setw(12) << folder.bytes << "  in " << folder.files << " files\n";
    }
    out << "Written: " << report.archive.string() << " (" << report.archiveSize << " bytes)\n"
        << "Read back and checked: " << files << " files, " << bytes
        << " bytes, each with its size.\n";
}

}  // namespace

int runBackup(FileIo& io, const std::vector<std::string>& args, const BackupSettings& settings,
              const fs::path& source, const std::tm& now, std::ostream& out) {
    BackupRequest request;
    try {
        request = parseBackupArguments(args);
    } catch (const BackupUsageError& error) {
        out << "backup: " << error.what() << "\n" << backupUsage();
        return 2;
    }
    try {
        const fs::path destination = destinationOf(request, settings);
        out << "Backing up " << source.string() << " into " << destination.string() << "\n";
        tell(writeBackup(io, source, destination, request, now), out);
    } catch (const BackupFailure& failure) {
        out << "NO BACKUP WAS WRITTEN. " << printableText(failure.what()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kv
