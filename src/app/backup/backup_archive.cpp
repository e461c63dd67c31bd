#include "app/backup/backup_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>

#include "app/companion.h"
#include "common/text.h"
#include "platform/directory_lock.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Source {
    fs::path path;
    ArchivedFile file;
    struct stat info {};
};

bool isWithin(const fs::path& inner, const fs::path& outer) {
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

// A file of the data directory itself that belongs to no backup: the lock of a running copy,
// and a companion program, which comes with a build of the programs and not with the data (an
// ordinary file of such a name is data). Names are matched as kivaro61 finds them, without
// regard to letter case.
bool isProgramOrLock(const std::string& name, const struct stat& info) {
    if (sameIgnoringCase(name, kLockFileName)) return true;
    if ((info.st_mode & 0111) == 0) return false;
    return std::any_of(kInstalledCompanions.begin(), kInstalledCompanions.end(),
                       [&](std::string_view program) { return sameIgnoringCase(name, program); });
}

// The files (and with /s the folders) to archive, folders before what they hold, in name order.
void collect(const fs::path& root, const fs::path& dir, const std::string& prefix,
             const BackupRequest& request, const fs::path& destination, std::vector<Source>& out) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    if (ec) throw BackupFailure("THE FOLDER " + dir.string() + " CANNOT BE READ: " + ec.message());
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        Source source{entry, {prefix + entry.filename().string(), 0, false}, {}};
        if (::lstat(entry.c_str(), &source.info) != 0) continue;  // gone meanwhile
        if (S_ISDIR(source.info.st_mode)) {
            if (!request.subfolders || isWithin(destination, entry) ||
                fs::equivalent(entry, destination, ec)) {
                continue;
            }
            source.file.folder = true;
            out.push_back(source);
            collect(root, entry, source.file.name + "/", request, destination, out);
        } else if (S_ISREG(source.info.st_mode) &&
                   matchesPatterns(request, entry.filename().string()) &&
                   !(prefix.empty() && isProgramOrLock(source.file.name, source.info))) {
            source.file.size = static_cast<std::uintmax_t>(source.info.st_size);
            out.push_back(source);
        }
    }
}

[[noreturn]] void failOn(const std::string& what, int error) {
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) {
        throw BackupFailure("THE BACKUP DESTINATION IS FULL: THERE IS NO ROOM FOR THE ARCHIVE.");
    }
    throw BackupFailure(what + ": " + std::strerror(error));
}

using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;
using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

[[noreturn]] void failOnArchive(archive* a, const std::string& what) {
    const int error = archive_errno(a);
    if (error != 0) failOn(what, error);
    throw BackupFailure(what + ": " + (archive_error_string(a) ? archive_error_string(a) : "?"));
}

void writeData(archive* a, const Source& source) {
    const int fd = ::open(source.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failOn("CANNOT READ " + source.path.string(), errno);
    std::array<char, 65536> buffer{};
    std::uintmax_t left = source.file.size;
    while (left > 0) {
        const ssize_t n = ::read(fd, buffer.data(), std::min<std::uintmax_t>(left, buffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            failOn("CANNOT READ " + source.path.string(), error);
        }
        if (n == 0) break;  // shorter than it was: the check finds it
        if (archive_write_data(a, buffer.data(), static_cast<std::size_t>(n)) < 0) {
            ::close(fd);
            failOnArchive(a, "CANNOT WRITE THE ARCHIVE");
        }
        left -= static_cast<std::uintmax_t>(n);
    }
    ::close(fd);
}

void writeArchive(int fd, const std::vector<Source>& sources) {
    WriteArchive a(archive_write_new(), archive_write_free);
    if (archive_write_add_filter_gzip(a.get()) != ARCHIVE_OK ||
        archive_write_set_format_pax_restricted(a.get()) != ARCHIVE_OK ||
        archive_write_open_fd(a.get(), fd) != ARCHIVE_OK) {
        failOnArchive(a.get(), "CANNOT START THE ARCHIVE");
    }
    for (const Source& source : sources) {
        Entry entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), source.file.name.c_str());
        archive_entry_set_filetype(entry.get(), source.file.folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry.get(), source.info.st_mode & 07777);
        archive_entry_set_mtime(entry.get(), source.info.st_mtime, 0);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(source.file.size));
        if (archive_write_header(a.get(), entry.get()) != ARCHIVE_OK) {
            failOnArchive(a.get(), "CANNOT WRITE THE ARCHIVE");
        }
        if (!source.file.folder) writeData(a.get(), source);
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        failOnArchive(a.get(), "CANNOT WRITE THE ARCHIVE");
}

// Reads the whole archive back (which also checks its compression) and compares every entry
// with what was to go in.
void checkArchive(const fs::path& path, const std::vector<Source>& sources) {
    ReadArchive a(archive_read_new(), archive_read_free);
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_tar(a.get());
    if (archive_read_open_filename(a.get(), path.c_str(), 65536) != ARCHIVE_OK) {
        failOnArchive(a.get(), "CANNOT READ THE ARCHIVE BACK");
    }
    std::map<std::string, std::uintmax_t> found;
    archive_entry* entry = nullptr;
    std::array<char, 65536> buffer{};
    int status;
    while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK) {
        std::uintmax_t size = 0;
        la_ssize_t n;
        while ((n = archive_read_data(a.get(), buffer.data(), buffer.size())) > 0) {
            size += static_cast<std::uintmax_t>(n);
        }
        if (n < 0) failOnArchive(a.get(), "THE ARCHIVE DOES NOT READ BACK");
        std::string name = archive_entry_pathname(entry);
        if (!name.empty() && name.back() == '/') name.pop_back();
        found[name] = size;
    }
    if (status != ARCHIVE_EOF) failOnArchive(a.get(), "THE ARCHIVE DOES NOT READ BACK");
    for (const Source& source : sources) {
        const auto it = found.find(source.file.name);
        if (it == found.end() || it->second != source.file.size) {
            throw BackupFailure("THE ARCHIVE DOES NOT HOLD " + source.file.name +
                                " AS IT IS: NOTHING WAS KEPT.");
        }
    }
}

// A name in destination that no file has yet.
fs::path freeName(const fs::path& destination, const std::tm& when) {
    const std::string name = archiveName(when);
    const std::string stem = name.substr(0, name.size() - std::string(".tar.gz").size());
    fs::path path = destination / name;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n) {
        path = destination / (stem + "-" + std::to_string(n) + ".tar.gz");
    }
    return path;
}

}  // namespace

std::string archiveName(const std::tm& when) {
    char text[40];
    std::strftime(text, sizeof text, "KIVARO61-%Y%m%d-%H%M%S.tar.gz", &when);
    return text;
}

BackupReport writeBackup(const fs::path& source, const fs::path& destination,
                         const BackupRequest& request, const std::tm& when) {
    std::error_code ec;
    if (!fs::is_directory(destination, ec)) {
        throw BackupFailure("THE BACKUP DESTINATION " + destination.string() + " DOES NOT EXIST.");
    }
    std::vector<Source> sources;
    collect(source, source, "", request, fs::weakly_canonical(destination, ec), sources);

    BackupReport report;
    report.archive = freeName(destination, when);
    const fs::path partial = destination / ("." + report.archive.filename().string() + ".part");
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) failOn("CANNOT WRITE INTO " + destination.string(), errno);
    try {
        writeArchive(fd, sources);
        if (::fsync(fd) != 0) failOn("CANNOT WRITE THE ARCHIVE", errno);
    } catch (...) {
        ::close(fd);
        ::unlink(partial.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(partial.c_str());
        failOn("CANNOT WRITE THE ARCHIVE", error);
    }
    try {
        checkArchive(partial, sources);
    } catch (...) {
        ::unlink(partial.c_str());
        throw;
    }
    if (::rename(partial.c_str(), report.archive.c_str()) != 0) {
        const int error = errno;
        ::unlink(partial.c_str());
        failOn("CANNOT NAME THE ARCHIVE", error);
    }
    report.archiveSize = fs::file_size(report.archive, ec);
    for (const Source& s : sources) report.files.push_back(s.file);
    return report;
}

}  // namespace kv
