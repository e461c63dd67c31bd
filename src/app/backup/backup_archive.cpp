#include "app/backup/backup_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include "app/backup/backup_locks.h"
#include "app/companion.h"
#include "common/text.h"
#include "journal/named_locks.h"
#include "journal/terminal_presence.h"
#include "platform/failure.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Source {
    fs::path path;
    ArchivedFile file;
    FileStatus info;
};

// The destination and every folder above it, as the file system finds them (through links):
// a folder of the data directory among them is left out of the archive.
std::vector<FileStatus> destinationAndAbove(FileIo& io, const fs::path& destination) {
    std::vector<FileStatus> folders;
    fs::path folder = destination;
    for (;;) {
        std::optional<FileStatus> status;
        try {
            status = io.status(folder, Links::Follow);
        } catch (const Failure&) {
        }
        if (!status) break;
        const bool top = std::any_of(folders.begin(), folders.end(), [&](const FileStatus& seen) {
            return sameFile(seen, *status);
        });
        if (top) break;  // the root is its own parent
        folders.push_back(*status);
        folder /= "..";
    }
    return folders;
}

// A file of the data directory itself that belongs to no backup: the lock file of the running
// terminals, and a companion program, which comes with a build of the programs and not with the
// data (an ordinary file of such a name is data). Names are matched as kivaro61 finds them, without
// regard to letter case.
bool isProgramOrLock(const std::string& name, const FileStatus& info) {
    if (sameIgnoringCase(name, kLockFileName)) return true;
    if ((info.mode & 0111) == 0) return false;
    return std::any_of(kInstalledCompanions.begin(), kInstalledCompanions.end(),
                       [&](std::string_view program) { return sameIgnoringCase(name, program); });
}

// The files (and with /s the folders) to archive, folders before what they hold, in name order.
void collect(FileIo& io, const fs::path& dir, const std::string& prefix,
             const BackupRequest& request, const std::vector<FileStatus>& destination,
             std::vector<Source>& out) {
    std::vector<std::string> names;
    try {
        names = io.list(dir);
    } catch (const Failure& failure) {
        throw BackupFailure("THE FOLDER " + dir.string() +
                            " CANNOT BE READ: " + failureCause(failure));
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        Source source{dir / name, {prefix + name, 0, false}, {}};
        try {
            const std::optional<FileStatus> status = io.status(source.path, Links::Own);
            if (!status) continue;  // gone meanwhile
            source.info = *status;
        } catch (const Failure&) {
            continue;
        }
        if (source.info.kind == FileKind::Directory) {
            const bool holdsDestination = std::any_of(
                destination.begin(), destination.end(),
                [&](const FileStatus& folder) { return sameFile(folder, source.info); });
            // A terminal's folder holds its work files, which only its run reads back.
            const bool terminalsOwn = prefix.empty() && terminalOfFolder(name).has_value();
            if (!request.subfolders || holdsDestination || terminalsOwn) continue;
            source.file.folder = true;
            out.push_back(source);
            collect(io, source.path, source.file.name + "/", request, destination, out);
        } else if (source.info.kind == FileKind::File && matchesPatterns(request, name) &&
                   !(prefix.empty() && isProgramOrLock(source.file.name, source.info))) {
            source.file.size = source.info.size;
            out.push_back(source);
        }
    }
}

[[noreturn]] void failOn(const std::string& what, int error, const std::string& why) {
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) {
        throw BackupFailure("THE BACKUP DESTINATION IS FULL: THERE IS NO ROOM FOR THE ARCHIVE.");
    }
    throw BackupFailure(what + ": " + why);
}

[[noreturn]] void failOn(const std::string& what, int error) {
    failOn(what, error, std::strerror(error));
}

[[noreturn]] void failOn(const std::string& what, const Failure& failure) {
    failOn(what, failure.error, failureCause(failure));
}

using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;
using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

[[noreturn]] void failOnArchive(archive* a, const std::string& what) {
    const int error = archive_errno(a);
    if (error != 0) failOn(what, error);
    throw BackupFailure(what + ": " + (archive_error_string(a) ? archive_error_string(a) : "?"));
}

// A file open through the seam, closed when it goes.
class SeamFile {
  public:
    SeamFile(FileIo& io, FileHandle handle) : io_(io), handle_(handle) {}
    ~SeamFile() {
        try {
            if (open_) io_.close(handle_);
        } catch (...) {
            // Read from or given up: nothing waits for the outcome.
        }
    }
    SeamFile(const SeamFile&) = delete;
    SeamFile& operator=(const SeamFile&) = delete;

    FileIo& io() { return io_; }
    FileHandle handle() const { return handle_; }
    // Closes it now, reporting a failed close.
    void close() {
        open_ = false;
        io_.close(handle_);
    }

  private:
    FileIo& io_;
    FileHandle handle_;
    bool open_ = true;
};

// Holds the lock a file is read under, for as long as it lives.
class ReadLockHeld {
  public:
    ReadLockHeld(FileIo& io, NamedLocks& locks, FileHandle file, const BackupReadLock& lock)
        : io_(io), locks_(locks), file_(file), lock_(lock) {
        if (lock_.wholeFile) io_.lock(file_, 0, 0, LockKind::Shared, LockWait::Wait);
        if (lock_.named) locks_.take(*lock_.named, LockKind::Shared, LockWait::Wait);
    }
    ~ReadLockHeld() {
        try {
            if (lock_.named) locks_.release(*lock_.named);
            if (lock_.wholeFile) io_.unlock(file_, 0, 0);
        } catch (...) {  // the lock ends with the file's close, or the program's end, at the latest
        }
    }
    ReadLockHeld(const ReadLockHeld&) = delete;
    ReadLockHeld& operator=(const ReadLockHeld&) = delete;

  private:
    FileIo& io_;
    NamedLocks& locks_;
    FileHandle file_;
    BackupReadLock lock_;
};

void writeHeader(archive* a, const Source& source) {
    Entry entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), source.file.name.c_str());
    archive_entry_set_filetype(entry.get(), source.file.folder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry.get(), static_cast<mode_t>(source.info.mode));
    archive_entry_set_mtime(entry.get(), source.info.modified.tv_sec, 0);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(source.file.size));
    if (archive_write_header(a, entry.get()) != ARCHIVE_OK) {
        failOnArchive(a, "CANNOT WRITE THE ARCHIVE");
    }
}

// The file's entry, its size and bytes as they stand while it is under its lock: the size it
// has then goes into the header, and into source for the check. False, and nothing written, for
// a file that is gone since the folder was listed: a terminal removed it meanwhile (the history
// of a permit deleted), and the archive holds the directory as it is without it.
bool writeFile(FileIo& io, NamedLocks& locks, archive* a, Source& source,
               const BackupReadLock& lock) {
    const std::string what = "CANNOT READ " + source.path.string();
    std::optional<SeamFile> file;
    try {
        file.emplace(io, io.open(source.path, OpenFlags{}));
    } catch (const Failure& failure) {
        if (failure.code == failure::kFileNotFound) return false;
        failOn(what, failure);
    }
    std::optional<ReadLockHeld> held;
    try {
        held.emplace(io, locks, file->handle(), lock);
        source.file.size = io.size(file->handle());
    } catch (const Failure& failure) {
        failOn(what, failure);
    }
    writeHeader(a, source);
    std::array<char, 65536> buffer{};
    for (std::uintmax_t done = 0; done < source.file.size;) {
        const auto wanted = std::min<std::uintmax_t>(source.file.size - done, buffer.size());
        std::size_t n = 0;
        try {
            n = io.readAt(file->handle(), done, std::span(buffer).first(wanted));
        } catch (const Failure& failure) {
            failOn(what, failure);
        }
        if (n == 0) break;  // shorter than it was: the check finds it
        if (archive_write_data(a, buffer.data(), n) < 0) {
            failOnArchive(a, "CANNOT WRITE THE ARCHIVE");
        }
        done += n;
    }
    return true;
}

// libarchive writes the archive through the seam: each block at the end of the file.
struct ArchiveSink {
    SeamFile& file;
    std::uint64_t written = 0;
};

la_ssize_t writeBlock(archive* a, void* data, const void* buffer, std::size_t length) {
    ArchiveSink& sink = *static_cast<ArchiveSink*>(data);
    try {
        sink.file.io().writeAt(sink.file.handle(), sink.written,
                               std::string_view(static_cast<const char*>(buffer), length));
    } catch (const Failure& failure) {
        archive_set_error(a, failure.error, "%s", failureCause(failure).c_str());
        return -1;
    }
    sink.written += length;
    return static_cast<la_ssize_t>(length);
}

void writeArchive(FileIo& io, ArchiveSink& sink, std::vector<Source>& sources,
                  const std::filesystem::path& dataDirectory) {
    NamedLocks locks(io, dataDirectory / kLockFileName);
    const std::string historyPrefix = backupHistoryPrefix(io, dataDirectory);
    WriteArchive a(archive_write_new(), archive_write_free);
    // As for any file on the disk, the last block is not padded out.
    if (archive_write_add_filter_gzip(a.get()) != ARCHIVE_OK ||
        archive_write_set_format_pax_restricted(a.get()) != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(a.get(), 1) != ARCHIVE_OK ||
        archive_write_open(a.get(), &sink, nullptr, writeBlock, nullptr) != ARCHIVE_OK) {
        failOnArchive(a.get(), "CANNOT START THE ARCHIVE");
    }
    std::vector<Source> written;
    for (Source& source : sources) {
        if (source.file.folder) {
            writeHeader(a.get(), source);
        } else if (!writeFile(io, locks, a.get(), source,
                              backupReadLock(source.file.name, historyPrefix))) {
            continue;
        }
        written.push_back(std::move(source));
    }
    sources = std::move(written);
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        failOnArchive(a.get(), "CANNOT WRITE THE ARCHIVE");
}

// libarchive reads the archive back through the seam, a block at a time.
struct ArchiveSource {
    SeamFile& file;
    std::uint64_t read = 0;
    std::array<char, 65536> block{};
};

la_ssize_t readBlock(archive* a, void* data, const void** buffer) {
    ArchiveSource& source = *static_cast<ArchiveSource*>(data);
    std::size_t n = 0;
    try {
        n = source.file.io().readAt(source.file.handle(), source.read, source.block);
    } catch (const Failure& failure) {
        archive_set_error(a, failure.error, "%s", failureCause(failure).c_str());
        return -1;
    }
    source.read += n;
    *buffer = source.block.data();
    return static_cast<la_ssize_t>(n);
}

// Reads the whole archive back (which also checks its compression) and compares every entry
// with what was to go in.
void checkArchive(FileIo& io, const fs::path& path, const std::vector<Source>& sources) {
    std::optional<SeamFile> file;
    try {
        file.emplace(io, io.open(path, OpenFlags{}));
    } catch (const Failure& failure) {
        failOn("CANNOT READ THE ARCHIVE BACK", failure);
    }
    auto reader = std::make_unique<ArchiveSource>(ArchiveSource{*file});
    ReadArchive a(archive_read_new(), archive_read_free);
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_tar(a.get());
    if (archive_read_open(a.get(), reader.get(), nullptr, readBlock, nullptr) != ARCHIVE_OK) {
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

bool taken(FileIo& io, const fs::path& path) {
    try {
        return io.status(path, Links::Own).has_value();
    } catch (const Failure&) {
        return false;
    }
}

// A name in destination that no file has yet.
fs::path freeName(FileIo& io, const fs::path& destination, const std::tm& when) {
    const std::string name = archiveName(when);
    const std::string stem = name.substr(0, name.size() - std::string(".tar.gz").size());
    fs::path path = destination / name;
    for (int n = 2; taken(io, path); ++n) {
        path = destination / (stem + "-" + std::to_string(n) + ".tar.gz");
    }
    return path;
}

bool isDirectory(FileIo& io, const fs::path& path) {
    try {
        const std::optional<FileStatus> status = io.status(path, Links::Follow);
        return status && status->kind == FileKind::Directory;
    } catch (const Failure&) {
        return false;
    }
}

void removeQuietly(FileIo& io, const fs::path& path) {
    try {
        io.remove(path);
    } catch (const Failure&) {
    }
}

}  // namespace

std::string archiveName(const std::tm& when) {
    char text[40];
    std::strftime(text, sizeof text, "KIVARO61-%Y%m%d-%H%M%S.tar.gz", &when);
    return text;
}

BackupReport writeBackup(FileIo& io, const fs::path& source, const fs::path& destination,
                         const BackupRequest& request, const std::tm& when) {
    if (!isDirectory(io, destination)) {
        throw BackupFailure("THE BACKUP DESTINATION " + destination.string() + " DOES NOT EXIST.");
    }
    std::vector<Source> sources;
    collect(io, source, "", request, destinationAndAbove(io, destination), sources);

    BackupReport report;
    report.archive = freeName(io, destination, when);
    const fs::path partial = destination / ("." + report.archive.filename().string() + ".part");
    std::optional<SeamFile> file;
    try {
        file.emplace(io, io.open(partial, OpenFlags{.read = false,
                                                    .write = true,
                                                    .create = true,
                                                    .exclusive = true,
                                                    .permissions = 0644}));
    } catch (const Failure& failure) {
        failOn("CANNOT WRITE INTO " + destination.string(), failure);
    }
    try {
        ArchiveSink sink{*file};
        writeArchive(io, sink, sources, source);
        try {
            io.flush(file->handle());
        } catch (const Failure& failure) {
            failOn("CANNOT WRITE THE ARCHIVE", failure);
        }
    } catch (...) {
        file.reset();
        removeQuietly(io, partial);
        throw;
    }
    try {
        file->close();
    } catch (const Failure& failure) {
        removeQuietly(io, partial);
        failOn("CANNOT WRITE THE ARCHIVE", failure);
    }
    try {
        checkArchive(io, partial, sources);
    } catch (...) {
        removeQuietly(io, partial);
        throw;
    }
    try {
        io.rename(partial, report.archive);
    } catch (const Failure& failure) {
        removeQuietly(io, partial);
        failOn("CANNOT NAME THE ARCHIVE", failure);
    }
    try {
        if (const auto status = io.status(report.archive, Links::Follow)) {
            report.archiveSize = status->size;
        }
    } catch (const Failure&) {
    }
    for (const Source& s : sources) report.files.push_back(s.file);
    return report;
}

}  // namespace kv
