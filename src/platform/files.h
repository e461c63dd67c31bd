#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_io.h"

// DOS file names on a POSIX file system. A name such as "C:\DATA\BUILDING.DBF" becomes a host
// path: the drive letter maps to a directory (the file system root unless a setting says
// otherwise), backslashes (and slashes) separate components, and every component is matched
// without regard to letter case. An existing entry is found whatever its case; a new one is
// created as named. ".." goes up one directory and stops at the root of the drive, as on DOS.
// Failures are thrown as Failure with the system's failure codes.
//
// A name missing in its exact spelling is looked up in the directory's listing, read once and
// remembered until closeAll(): the creates, removes and renames made here keep it true, and a
// directory whose modification time has moved since (another program changed it) is read
// again. A name without letters has one spelling only and needs no listing.
//
// Every operation on the disk goes through the FileIo the program hands it; nothing here calls
// the system itself.
namespace kv {

enum class OpenMode {
    Read,       // Failure 53 when the file does not exist
    ReadWrite,  // created empty when there is none
    Append,     // every write goes to the end; created empty when there is none
};

// A file held open: its name was resolved once, when it was opened. Closed when the object goes,
// or earlier when the program closes all files; a closed file fails with Failure 52.
class OpenFile {
  public:
    OpenFile() = default;
    OpenFile(OpenFile&&) = default;
    OpenFile& operator=(OpenFile&&) = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const;
    // into.size() bytes from offset; where the file ends first, the rest is zero bytes. Returns
    // how many bytes came from the file.
    std::size_t readAt(std::uint64_t offset, std::span<char> into) const;
    // One write at offset, extending the file when it is shorter (a gap left before offset reads
    // as zero bytes).
    void writeAt(std::uint64_t offset, std::string_view bytes);
    // Opened in Append mode: the bytes go after the end of the file.
    void append(std::string_view bytes);
    std::uint64_t size() const;
    void truncate(std::uint64_t size);
    // Waits until the bytes written are on the disk (nothing to wait for on a device or pipe).
    void flush();
    // Closes the file now, reporting a failed close.
    void close();

    // Record locks of this open of the file, as FileIo has them: with Try, lock is false when
    // another open holds a lock there that conflicts.
    bool lock(std::uint64_t offset, std::uint64_t length, LockKind kind, LockWait wait);
    void unlock(std::uint64_t offset, std::uint64_t length);
    std::optional<LockKind> lockedByOther(std::uint64_t offset, std::uint64_t length) const;

  private:
    friend class FileSystem;
    struct Handle;
    explicit OpenFile(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}
    // The open handle; Failure 52 when the file was closed.
    const Handle& open() const;

    std::shared_ptr<Handle> handle_;
};

// What this program may do in a directory.
enum class DirectoryAccess {
    Missing,      // not there, or not a directory
    NotWritable,  // files may not be created or changed in it (a read-only disk, permissions
                  // that refuse it, or a directory on the way that may not be searched)
    Writable,
};

class DriveMap {
  public:
    // Drive letter -> directory, from KIVARO61_DRIVE_<letter> settings.
    static DriveMap fromEnvironment();
    void map(char letter, const std::filesystem::path& directory);
    std::filesystem::path root(char letter) const;

  private:
    std::map<char, std::filesystem::path> roots_;
};

// The temporary files of replace() in a directory, as a wildcard name. None of them is ever
// the only copy of anything: until its rename, the file it was to replace stays as it was.
inline constexpr std::string_view kReplaceLeftovers = "~*.new";

class FileSystem {
  public:
    FileSystem(FileIo& io, const std::filesystem::path& currentDirectory, DriveMap drives);

    // The operations beneath: for what is named by a host path rather than a DOS name.
    FileIo& io() const { return io_; }

    // The host path for a DOS name; Failure 76 when a directory on the way is missing. The
    // directories on the way are resolved once and remembered until closeAll().
    std::filesystem::path hostPath(std::string_view dosName) const;
    bool exists(std::string_view dosName) const;
    // What the name stands for (links followed); nothing when it is not there.
    std::optional<FileStatus> status(std::string_view dosName) const;
    // Whether the directory is there and this program may write in it, as the file system
    // itself judges (it knows a read-only mount, and the rights of root). Other failures, such
    // as a disk that fails, are thrown.
    DirectoryAccess directoryAccess(std::string_view dosName) const;

    OpenFile open(std::string_view dosName, OpenMode mode);
    // A host path taken as it is, for a file named outside the DOS names (a spool file given
    // as an absolute path).
    OpenFile openHostPath(const std::filesystem::path& path, OpenMode mode);
    // Closes every file opened here that is still open and forgets the resolved directories and
    // their listings.
    void closeAll();

    // Whole file; Failure 53 when it does not exist.
    std::string readAll(std::string_view dosName) const;
    // Lines ended by CR LF or LF alone; a last line without a line end counts.
    std::vector<std::string> readLines(std::string_view dosName) const;
    // Appends, creating the file when it does not exist.
    void append(std::string_view dosName, std::string_view bytes);
    // Creates an empty file when there is none (opening for appending and closing again).
    void touch(std::string_view dosName);
    // Replaces the whole file so that a crash leaves the old or the new one, never neither:
    // written to "~name.new" in the same directory, flushed, renamed over the old one. A replace
    // that fails removes the temporary file; one cut short (a kill, a power loss) leaves it,
    // for kReplaceLeftovers to find.
    void replace(std::string_view dosName, std::string_view bytes);
    // Failure 53 when it does not exist.
    void remove(std::string_view dosName);
    // Deletes the files matching a wildcard name ("*.tmp"); Failure 53 when none matches.
    void removeMatching(std::string_view dosPattern);
    void makeDirectory(std::string_view dosName);

    // One-off reads and writes at an offset, as OpenFile::readAt and writeAt do.
    std::string readAt(std::string_view dosName, std::uint64_t offset, std::size_t length) const;
    void writeAt(std::string_view dosName, std::uint64_t offset, std::string_view bytes);

    // Failure 76 when the directory does not exist; the current directory stays as it was on
    // every failure. "\" is the root of the current drive.
    void changeDirectory(std::string_view dosPath);
    const std::filesystem::path& currentDirectory() const { return current_; }
    const DriveMap& drives() const { return drives_; }

  private:
    struct Resolved;
    // A directory's entries by their names in capitals, with the modification time it had
    // when they were read.
    struct Listing {
        struct Entry {
            std::string stored;  // the first in name order of the entries so spelt
            std::uint32_t spellings = 0;
        };
        timespec modified{};
        std::unordered_map<std::string, Entry> names;
    };
    enum class Change { Added, Removed };
    Resolved resolve(std::string_view dosName) const;
    // The name in dir of the entry named name without regard to case: the exact name when it
    // exists, else the first match in name order, else name itself (to be created as named).
    std::string matchEntry(const std::string& dir, const std::string& name) const;
    // The listing of dir as it stands now; nullptr when dir cannot be read.
    const Listing* currentListing(const std::string& dir) const;
    // Whether the listing of dir was read, and the directory is unchanged since.
    bool listingCurrent(const std::string& dir) const;
    // Runs operation, which may add or remove the entry path, and brings the listing of its
    // directory up to date with it.
    template <class Operation>
    auto changing(const std::filesystem::path& path, Change change, Operation operation);
    void noteChange(const std::filesystem::path& path, Change change, bool wasCurrent);
    // Runs operation on the resolved name. When it fails for a missing file or directory and a
    // remembered directory on the way has gone since, it runs once more on the name resolved
    // afresh.
    template <class Operation>
    auto onResolved(std::string_view dosName, Operation operation) const;
    OpenFile openFile(const std::filesystem::path& path, OpenMode mode) const;
    void setCurrent(std::filesystem::path floor, std::vector<std::string> parts);
    // Throws unless path is a directory: Failure 76 when it is not there or is something else.
    void requireDirectory(const std::filesystem::path& path) const;
    bool isDirectory(const std::filesystem::path& path) const;
    // The directory's modification time; nothing when it is not there.
    std::optional<timespec> modifiedTime(const std::string& dir) const;

    FileIo& io_;
    DriveMap drives_;
    char currentDrive_ = 'C';
    // The current directory, and the directory ".." stops at: the drive's root, or the
    // directory the program started in when that lies outside the drive.
    std::filesystem::path current_;
    std::filesystem::path floor_;
    std::vector<std::string> currentParts_;  // the names from floor_ down to current_
    // floor + "\0" + the names on the way -> the directory they lead to.
    mutable std::unordered_map<std::string, std::string> directories_;
    // Host directory -> its listing.
    mutable std::unordered_map<std::string, Listing> listings_;
    std::vector<std::weak_ptr<OpenFile::Handle>> openFiles_;
};

}  // namespace kv
