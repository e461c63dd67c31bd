/*
 * Runs file operations on DOS names over a FileIo. resolve turns a name into a host path from the
 * drive's root or current directory, matching each part without regard to case. directories_
 * remembers directories resolved before, and listings_ the names in a directory, good while its
 * modification time stands. onResolved runs an operation on the path and, when a remembered
 * directory has gone, forgets both and tries once more. Operations that create or replace an entry
 * run inside changing, which keeps the listing in step. openHostPath records the handles it gives
 * out, so that closeAll can reach them.
 */
#include "platform/files.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "platform/cp437.h"
#include "platform/failure.h"

namespace fs = std::filesystem;

namespace kv {
namespace {

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// The drive letter a DOS name begins with ("C:..."), if any.
std::optional<char> driveLetter(std::string_view dosName) {
    if (dosName.size() < 2 || dosName[1] != ':') return std::nullopt;
    // isalpha is not defined for negative values, which bytes from 0x80 up can be as plain char.
    if (!std::isalpha(static_cast<unsigned char>(dosName[0]))) return std::nullopt;
    return upperAscii(dosName[0]);
}

// dir/name, with one separator between them.
void appendName(std::string& path, std::string_view name) {
    if (path.empty() || path.back() != '/') path.push_back('/');
    path += name;
}

// A failure met on a directory that is not there (53 for its name, 76 for one on the way).
bool missing(const Failure& failure) {
    return failure.code == failure::kFileNotFound || failure.code == failure::kPathNotFound;
}

// "/srv/permits/" and "/srv/permits" name one directory; keep the form without the separator.
fs::path normalDirectory(const fs::path& directory) {
    fs::path normal = directory.lexically_normal();
    // A trailing separator shows as an empty file name, and the parent of such a path is the same
    // directory without it; the root has no shorter form and stays.
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

// The names from root down to path, when path lies inside root.
std::optional<std::vector<std::string>> namesBelow(const fs::path& path, const fs::path& root) {
    // Works on the text alone, so no symbolic link is followed. Under /srv, "/srv/a/b" gives a and
    // b, "/srv" itself gives "." and so an empty list, and "/etc" gives "../etc", which lies
    // outside.
    const fs::path relative = path.lexically_relative(root);
    if (relative.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::path& name : relative) {
        if (name == "..") return std::nullopt;
        if (name != ".") names.push_back(name.string());
    }
    return names;
}

// The key under which spellings that differ only in ASCII case meet; the bytes of other UTF-8
// characters lie outside a to z and stay as they are.
std::string inCapitals(std::string_view name) {
    std::string capitals(name);
    for (char& c : capitals) c = upperAscii(c);
    return capitals;
}

// Only letters have another case: a name without them is spelt one way.
bool hasLetters(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

OpenFlags openFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
            break;
        case OpenMode::ReadWrite:
            // An existing file keeps its contents; a caller that wants it empty truncates it, as
            // replace does.
            return OpenFlags{.write = true, .create = true};
        case OpenMode::Append:
            return OpenFlags{.read = false, .write = true, .create = true, .append = true};
    }
    return OpenFlags{};
}

}  // namespace

// The open file, shared with the file system's list of open files so that closing all files
// reaches it.
struct OpenFile::Handle {
    // The FileIo must outlive the last owner of this handle, because the destructor may still
    // close through it.
    FileIo& io;
    FileHandle file;
    // Cleared before the close is tried, here and in OpenFile::close, so that a close that throws
    // is not tried again on a handle already let go.
    bool open = true;
    Handle(FileIo& i, FileHandle f) : io(i), file(f) {}
    ~Handle() { letGo(); }
    // Closes the file, whatever comes of it: nothing waits for the outcome.
    void letGo() noexcept {
        if (!open) return;
        open = false;
        try {
            io.close(file);
        } catch (...) {
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

bool OpenFile::isOpen() const {
    return handle_ && handle_->open;
}

// Each operation on the file passes through here, so a closed or empty OpenFile fails with
// kBadFileNumber before its stale handle reaches the FileIo.
const OpenFile::Handle& OpenFile::open() const {
    if (!isOpen()) throw Failure{failure::kBadFileNumber};
    return *handle_;
}

std::size_t OpenFile::readAt(std::uint64_t offset, std::span<char> into) const {
    const Handle& handle = open();
    const std::size_t got = handle.io.readAt(handle.file, offset, into);
    // What lies past the end of the file reads as zero bytes, and the count tells how much was
    // real: asked for 128 bytes with 28 left, it returns 28 and clears the other 100.
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), '\0');
    return got;
}

void OpenFile::writeAt(std::uint64_t offset, std::string_view bytes) {
    const Handle& handle = open();
    handle.io.writeAt(handle.file, offset, bytes);
}

void OpenFile::append(std::string_view bytes) {
    const Handle& handle = open();
    handle.io.append(handle.file, bytes);
}

std::uint64_t OpenFile::size() const {
    const Handle& handle = open();
    return handle.io.size(handle.file);
}

void OpenFile::truncate(std::uint64_t size) {
    const Handle& handle = open();
    handle.io.truncate(handle.file, size);
}

void OpenFile::flush() {
    const Handle& handle = open();
    handle.io.flush(handle.file);
}

// Unlike letGo, this lets a failed close reach the caller, who learns that written bytes may be
// lost. Closing a second time fails with kBadFileNumber.
void OpenFile::close() {
    open();
    handle_->open = false;
    handle_->io.close(handle_->file);
}

bool OpenFile::lock(std::uint64_t offset, std::uint64_t length, LockKind kind, LockWait wait) {
    const Handle& handle = open();
    return handle.io.lock(handle.file, offset, length, kind, wait);
}

void OpenFile::unlock(std::uint64_t offset, std::uint64_t length) {
    const Handle& handle = open();
    handle.io.unlock(handle.file, offset, length);
}

std::optional<LockKind> OpenFile::lockedByOther(std::uint64_t offset, std::uint64_t length) const {
    const Handle& handle = open();
    return handle.io.lockedByOther(handle.file, offset, length);
}

DriveMap DriveMap::fromEnvironment() {
    DriveMap map;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name = std::string("KIVARO61_DRIVE_") + letter;
        // An empty variable counts as unset, so the drive keeps the fallback of root instead of an
        // empty path.
        if (const char* dir = std::getenv(name.c_str()); dir != nullptr && *dir != '\0') {
            map.map(letter, dir);
        }
    }
    return map;
}

void DriveMap::map(char letter, const fs::path& directory) {
    roots_[upperAscii(letter)] = normalDirectory(directory);
}

// A letter without a mapping stands for the host's root directory and is not an error.
fs::path DriveMap::root(char letter) const {
    const auto it = roots_.find(upperAscii(letter));
    return it == roots_.end() ? fs::path("/") : it->second;
}

// A DOS name resolved: the host path, and the names from floor down to it.
struct FileSystem::Resolved {
    // Where ".." stops: the drive's root, or the starting directory when that lies outside the
    // root.
    fs::path floor;
    // Once resolved, existing names are spelt as on the host, so changeDirectory can keep them as
    // current parts that need no matching.
    std::vector<std::string> parts;
    fs::path path;
    bool remembered = false;  // a remembered directory was taken on the way
};

FileSystem::FileSystem(FileIo& io, const fs::path& currentDirectory, DriveMap drives)
    : io_(io), drives_(std::move(drives)) {
    const fs::path current = normalDirectory(currentDirectory);
    const fs::path root = drives_.root(currentDrive_);
    // With root /srv, a start in /srv/a/b gives the parts a and b, and ".." can climb to /srv. A
    // start in /home/x lies outside and becomes its own floor.
    if (auto names = namesBelow(current, root)) {
        setCurrent(root, std::move(*names));
    } else {
        setCurrent(current, {});
    }
}

// A missing entry and one that is no directory fail alike; a failure of the status call itself
// passes through.
void FileSystem::requireDirectory(const fs::path& path) const {
    const std::optional<FileStatus> status = io_.status(path, Links::Follow);
    if (!status || status->kind != FileKind::Directory) throw Failure{failure::kPathNotFound};
}

bool FileSystem::isDirectory(const fs::path& path) const {
    try {
        const std::optional<FileStatus> status = io_.status(path, Links::Follow);
        return status && status->kind == FileKind::Directory;
    } catch (const Failure&) {
        return false;
    }
}

std::optional<timespec> FileSystem::modifiedTime(const std::string& dir) const {
    // The link is followed because the time wanted is that of the directory holding the entries; a
    // link's own time would not show a change among them.
    const std::optional<FileStatus> status = io_.status(dir, Links::Follow);
    if (!status) return std::nullopt;
    return status->modified;
}

// Sets the three fields together, so that current_ stays equal to floor_ with currentParts_
// appended.
void FileSystem::setCurrent(fs::path floor, std::vector<std::string> parts) {
    floor_ = std::move(floor);
    currentParts_ = std::move(parts);
    current_ = floor_;
    for (const std::string& name : currentParts_) current_ /= name;
}

// First cuts the text into parts, settling "." and ".." by name alone, then matches the parts
// against the disk from the floor down. The last part need not exist; a part before it that is
// neither known nor remembered must be a directory.
FileSystem::Resolved FileSystem::resolve(std::string_view dosName) const {
    std::string_view rest = dosName;
    const std::optional<char> named = driveLetter(rest);
    const char drive = named.value_or(currentDrive_);
    if (named) rest.remove_prefix(2);
    Resolved resolved;
    // How many of the current directory's names stay at the front: those need no matching.
    std::size_t known = 0;
    // A name from the root, or on another drive (whose current directory is its root).
    if (drive != currentDrive_ || (!rest.empty() && isSeparator(rest.front()))) {
        resolved.floor = drives_.root(drive);
    } else {
        resolved.floor = floor_;
        resolved.parts = currentParts_;
        known = currentParts_.size();
    }

    // DOS stops ".." at the root: there is nothing above it to go to.
    std::vector<std::string>& parts = resolved.parts;
    while (!rest.empty()) {
        // Without a further separator the search gives npos, cut here to the length, so the last
        // part takes the rest and the loop ends.
        const std::size_t end = std::min(rest.size(), rest.find_first_of("\\/"));
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(std::min(rest.size(), end + 1));
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            // From current parts A and B, "..\C" drops B and lowers known from 2 to 1. Left at 2,
            // it would let C pass as a known name and skip the matching.
            known = std::min(known, parts.size());
            continue;
        }
        parts.push_back(cp437ToUtf8(part));
    }

    // The host path is put together as a plain string: a name is resolved at every file
    // operation, and the scans open thousands.
    std::string path = resolved.floor.native();
    // A NUL goes before each part, since no host name can contain one and the boundaries stay
    // clear. New parts enter as typed, so "docs" and "DOCS" are remembered apart even when they
    // lead to one path.
    std::string key = path;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        key.push_back('\0');
        key += parts[i];
        if (i < known) {
            appendName(path, parts[i]);
            continue;
        }
        // The last name is not remembered: the operation itself may create or remove it, so it is
        // matched anew each time.
        const bool directory = i + 1 < parts.size();
        if (directory) {
            if (const auto found = directories_.find(key); found != directories_.end()) {
                path = found->second;
                resolved.remembered = true;
                // Takes over the host's spelling from the remembered path, so that parts and path
                // agree.
                parts[i] = path.substr(path.rfind('/') + 1);
                continue;
            }
        }
        parts[i] = matchEntry(path, parts[i]);
        appendName(path, parts[i]);
        if (directory) {
            // Checked before it is remembered, because later calls take the path without a look at
            // the disk.
            requireDirectory(path);
            directories_.emplace(key, path);
        }
    }
    resolved.path = std::move(path);
    return resolved;
}

// The operation may run twice, so it must be fit to start again after failing with code 53 or 76.
// A failure of the second run goes to the caller.
template <class Operation>
auto FileSystem::onResolved(std::string_view dosName, Operation operation) const {
    const Resolved resolved = resolve(dosName);
    try {
        return operation(resolved);
    } catch (const Failure& failure) {
        // A file that is merely missing is reported at once. Only a remembered directory on the
        // way, with the parent no longer to be found, makes a second try worthwhile.
        if (!missing(failure) || !resolved.remembered || isDirectory(resolved.path.parent_path())) {
            throw;
        }
        // One directory that moved can make other remembered paths through it stale, so both
        // caches are emptied whole.
        directories_.clear();
        listings_.clear();
        return operation(resolve(dosName));
    }
}

std::string FileSystem::matchEntry(const std::string& dir, const std::string& name) const {
    // Spelt one way only, the name is the entry's whether it exists or not.
    if (!hasLetters(name)) return name;
    std::string exact = dir;
    appendName(exact, name);
    // A directory that may not be searched, or a disk that fails: whether the name is there
    // cannot be told, and the failure is thrown.
    if (io_.status(exact, Links::Own)) return name;
    const Listing* listing = currentListing(dir);
    if (listing == nullptr) return name;
    const auto found = listing->names.find(inCapitals(name));
    // A name that matches nothing stays as typed, and a file created under it is spelt that way.
    return found == listing->names.end() ? name : found->second.stored;
}

// Reads the directory only when no listing is kept or its modification time differs; null means
// the directory is gone. The result points into listings_, so use it before the entry can be
// dropped.
const FileSystem::Listing* FileSystem::currentListing(const std::string& dir) const {
    std::optional<timespec> modified;
    try {
        modified = modifiedTime(dir);
    } catch (const Failure&) {
        listings_.erase(dir);
        throw;
    }
    if (!modified) {
        listings_.erase(dir);
        return nullptr;
    }
    const auto [at, added] = listings_.try_emplace(dir);
    Listing& listing = at->second;
    if (!added && sameTime(listing.modified, *modified)) return &listing;
    // The time is the one from before the reading: a change made meanwhile shows at the next
    // look.
    listing.modified = *modified;
    listing.names.clear();
    std::vector<std::string> names;
    try {
        names = io_.list(dir);
    } catch (const Failure& failure) {
        // The names are cleared and the new time is set by now; left in place, the entry would
        // pass for a current listing of an empty directory.
        listings_.erase(at);
        if (missing(failure)) return nullptr;
        // A directory that may not be listed, or a disk that fails: whether the name is there
        // cannot be told.
        throw;
    }
    for (const std::string& name : names) {
        Listing::Entry& spelt = listing.names[inCapitals(name)];
        // The smallest spelling by byte wins, whatever order the directory gives: Ab, ab and AB
        // end as stored AB with spellings 3. The count is tested first because the empty initial
        // text would sort before each name.
        if (spelt.spellings++ == 0 || name < spelt.stored) spelt.stored = name;
    }
    return &listing;
}

// Asked before a change is made, since the change moves the directory's time and would hide an
// earlier one by another program. A time that cannot be read counts as not current.
bool FileSystem::listingCurrent(const std::string& dir) const {
    const auto found = listings_.find(dir);
    if (found == listings_.end()) return false;
    try {
        const std::optional<timespec> modified = modifiedTime(dir);
        return modified && sameTime(found->second.modified, *modified);
    } catch (const Failure&) {
        return false;
    }
}

// Enters this program's own change in the kept listing and takes over the directory's new time,
// which spares reading the directory again. Where the outcome is uncertain, the listing is
// dropped.
void FileSystem::noteChange(const fs::path& path, Change change, bool wasCurrent) {
    const std::string dir = path.parent_path().native();
    const auto found = listings_.find(dir);
    if (found == listings_.end()) return;
    Listing& listing = found->second;
    const std::string name = path.filename().string();
    const auto entry = listing.names.find(inCapitals(name));
    // Where the name has other spellings, what the change did to them cannot be told.
    bool known = wasCurrent;
    // Added also covers a name that was there before, such as an existing file opened for writing.
    // The listing survives that only if the stored spelling is this one.
    if (change == Change::Added) {
        if (entry == listing.names.end()) {
            listing.names.emplace(inCapitals(name), Listing::Entry{name, 1});
        } else {
            known = known && entry->second.stored == name;
        }
    } else if (entry != listing.names.end() && entry->second.stored == name &&
               entry->second.spellings == 1) {
        listing.names.erase(entry);
    } else {
        // If AB goes while Ab remains, the entry needs another stored name, which only a new
        // reading can give.
        known = false;
    }
    std::optional<timespec> modified;
    try {
        if (known) modified = modifiedTime(dir);
    } catch (const Failure&) {
    }
    if (!modified) {
        listings_.erase(found);
        return;
    }
    listing.modified = *modified;
}

template <class Operation>
auto FileSystem::changing(const fs::path& path, Change change, Operation operation) {
    // With no listing kept for the directory there is nothing to keep in step, and the status
    // calls before and after are spared.
    if (listings_.empty()) return operation();
    const std::string dir = path.parent_path().native();
    if (!listings_.contains(dir)) return operation();
    // A listing that another program made untrue before the operation is dropped, to be read
    // again when it is next needed.
    const bool wasCurrent = listingCurrent(dir);
    try {
        // A void operation has no result to hold while the listing is brought up to date, hence
        // two branches.
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
            noteChange(path, change, wasCurrent);
        } else {
            auto result = operation();
            noteChange(path, change, wasCurrent);
            return result;
        }
    } catch (...) {
        // An operation that failed may still have changed the directory, so its listing is not
        // kept.
        listings_.erase(dir);
        throw;
    }
}

fs::path FileSystem::hostPath(std::string_view dosName) const {
    return resolve(dosName).path;
}

// False also when the status cannot be had, as for want of permission; status reports that case as
// a Failure.
bool FileSystem::exists(std::string_view dosName) const {
    try {
        return status(dosName).has_value();
    } catch (const Failure&) {
        return false;
    }
}

std::optional<FileStatus> FileSystem::status(std::string_view dosName) const {
    try {
        return onResolved(dosName, [this](const Resolved& resolved) {
            const std::optional<FileStatus> status = io_.status(resolved.path, Links::Follow);
            // Missing: looked for once more when a directory on the way has gone meanwhile.
            if (!status) throw Failure{failure::kFileNotFound};
            return status;
        });
    } catch (const Failure& failure) {
        // A directory found missing while the name is resolved is kPathNotFound instead, and is
        // thrown on.
        if (failure.code == failure::kFileNotFound) return std::nullopt;
        throw;
    }
}

DirectoryAccess FileSystem::directoryAccess(std::string_view dosName) const {
    try {
        return onResolved(dosName, [this](const Resolved& resolved) {
            // Comes first, so that a file of this name ends as Missing and not as a directory that
            // may not be written.
            requireDirectory(resolved.path);
            return io_.writableDirectory(resolved.path) ? DirectoryAccess::Writable
                                                        : DirectoryAccess::NotWritable;
        });
    } catch (const Failure& failure) {
        if (failure.code == failure::kPathNotFound) return DirectoryAccess::Missing;
        if (failure.code == failure::kPermissionDenied) return DirectoryAccess::NotWritable;
        throw;
    }
}

// The handle is not entered in openFiles_ here; only openHostPath does that, for files that
// outlive the call.
OpenFile FileSystem::openFile(const fs::path& path, OpenMode mode) const {
    return OpenFile(std::make_shared<OpenFile::Handle>(io_, io_.open(path, openFlags(mode))));
}

OpenFile FileSystem::openHostPath(const fs::path& path, OpenMode mode) {
    OpenFile file = mode == OpenMode::Read
                        ? openFile(path, mode)
                        : changing(path, Change::Added, [&] { return openFile(path, mode); });
    // Swept at each open, so the list does not keep growing with files long closed.
    std::erase_if(openFiles_, [](const auto& handle) { return handle.expired(); });
    openFiles_.push_back(file.handle_);
    return file;
}

OpenFile FileSystem::open(std::string_view dosName, OpenMode mode) {
    return onResolved(dosName,
                      [&](const Resolved& resolved) { return openHostPath(resolved.path, mode); });
}

void FileSystem::closeAll() {
    for (const auto& weak : openFiles_) {
        // The file is closed under an OpenFile still in use, whose next operation then fails with
        // kBadFileNumber.
        if (const auto handle = weak.lock()) handle->letGo();
    }
    openFiles_.clear();
    directories_.clear();
    listings_.clear();
}

std::string FileSystem::readAll(std::string_view dosName) const {
    const OpenFile file = onResolved(dosName, [this](const Resolved& resolved) {
        return openFile(resolved.path, OpenMode::Read);
    });
    // One read of the size the file has, and one byte more to see that it ends there.
    std::string data(file.size() + 1, '\0');
    std::size_t got = file.readAt(0, data);
    // A full buffer means the file may go on, having grown since its size was asked. For 10 bytes
    // the buffer holds 11: a read of 10 ends it, while a read of 11 doubles it to 22 and goes on
    // from offset 11.
    while (got == data.size()) {
        data.resize(data.size() * 2);
        got += file.readAt(got, std::span(data).subspan(got));
    }
    data.resize(got);
    return data;
}

// A final newline adds no empty line, but blank lines are kept: "A\r\nB" gives A and B, "A\n\n"
// gives A and an empty line.
std::vector<std::string> FileSystem::readLines(std::string_view dosName) const {
    const std::string data = readAll(dosName);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = data.size();
        std::size_t stop = end;
        // On an empty line there is no byte of its own to look at, and at the start of the data
        // none at all, hence the first test.
        if (stop > start && data[stop - 1] == '\r') --stop;
        lines.push_back(data.substr(start, stop - start));
        if (last) break;
        start = end + 1;
    }
    return lines;
}

void FileSystem::append(std::string_view dosName, std::string_view bytes) {
    OpenFile file = onResolved(dosName, [this](const Resolved& resolved) {
        return changing(resolved.path, Change::Added,
                        [&] { return openFile(resolved.path, OpenMode::Append); });
    });
    file.append(bytes);
    // Closed by hand, because the destructor would swallow a failure that tells of lost bytes.
    file.close();
}

void FileSystem::touch(std::string_view dosName) {
    // Appending nothing creates a missing file and leaves the contents of an existing one alone.
    append(dosName, {});
}

void FileSystem::replace(std::string_view dosName, std::string_view bytes) {
    onResolved(dosName, [&](const Resolved& resolved) {
        const fs::path& target = resolved.path;
        // Kept in the target's directory because a rename cannot cross file systems; REPORT.TXT is
        // first written as ~REPORT.TXT.new.
        const fs::path temporary =
            target.parent_path() / ("~" + target.filename().string() + ".new");
        // Only the target is noted in the listing: after the rename the temporary name is gone.
        changing(target, Change::Added, [&] {
            try {
                OpenFile file = openFile(temporary, OpenMode::ReadWrite);
                // A temporary file left by an interrupted run still has its old bytes, whose tail
                // would outlast a shorter new text.
                file.truncate(0);
                file.writeAt(0, bytes);
                // Flush and close come before the rename, so a failure of either leaves the old
                // file in place and the new name does not reach the disk ahead of its bytes.
                file.flush();
                file.close();
                io_.rename(temporary, target);
            } catch (const Failure&) {
                // A replace that fails leaves the old file, and nothing of the new one.
                try {
                    io_.remove(temporary);
                } catch (const Failure&) {
                }
                throw;
            }
        });
        // The rename itself is made to last; a directory that cannot be flushed keeps it anyway.
        try {
            io_.flushDirectory(target.parent_path());
        } catch (const Failure&) {
        }
    });
}

void FileSystem::remove(std::string_view dosName) {
    onResolved(dosName, [this](const Resolved& resolved) {
        changing(resolved.path, Change::Removed, [&] { io_.remove(resolved.path); });
    });
}

void FileSystem::removeMatching(std::string_view dosPattern) {
    onResolved(dosPattern, [this](const Resolved& resolved) {
        const fs::path dir = resolved.path.parent_path();
        // Read afresh when next needed.
        listings_.erase(dir.native());
        const std::string glob = resolved.path.filename().string();
        std::vector<std::string> names;
        try {
            names = io_.list(dir);
        } catch (const Failure& failure) {
            // Tells a missing directory from a pattern that matches no file, which ends as
            // kFileNotFound below.
            if (missing(failure)) throw Failure{failure::kPathNotFound};
            throw;
        }
        bool any = false;
        for (const std::string& name : names) {
            // Case does not count, and a leading dot must be matched by a dot: "*.TXT" takes a.txt
            // but not .b.txt.
            if (::fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
            const fs::path path = dir / name;
            try {
                const std::optional<FileStatus> status = io_.status(path, Links::Follow);
                if (!status || status->kind != FileKind::File) continue;
            } catch (const Failure&) {
                continue;  // what it is cannot be told: it is let be
            }
            // A failure here ends the loop, with the files matched earlier already removed.
            io_.remove(path);
            any = true;
        }
        if (!any) throw Failure{failure::kFileNotFound};
    });
}

void FileSystem::makeDirectory(std::string_view dosName) {
    onResolved(dosName, [this](const Resolved& resolved) {
        changing(resolved.path, Change::Added, [&] { io_.makeDirectory(resolved.path); });
    });
}

std::string FileSystem::readAt(std::string_view dosName, std::uint64_t offset,
                               std::size_t length) const {
    const OpenFile file = onResolved(dosName, [this](const Resolved& resolved) {
        return openFile(resolved.path, OpenMode::Read);
    });
    std::string data(length, '\0');
    // The result keeps the full length asked for; a part past the end of the file stays zero
    // bytes.
    file.readAt(offset, data);
    return data;
}

void FileSystem::writeAt(std::string_view dosName, std::uint64_t offset, std::string_view bytes) {
    OpenFile file = onResolved(dosName, [this](const Resolved& resolved) {
        return changing(resolved.path, Change::Added,
                        [&] { return openFile(resolved.path, OpenMode::ReadWrite); });
    });
    file.writeAt(offset, bytes);
    file.close();
}

void FileSystem::changeDirectory(std::string_view dosPath) {
    // No state changes until the directory has proved to be there, so a failure leaves the current
    // one as it was.
    Resolved target = onResolved(dosPath, [this](const Resolved& resolved) {
        requireDirectory(resolved.path);
        return resolved;
    });
    // The drive moves together with the directory, because resolve takes floor_ to belong to
    // currentDrive_. From C, "D:" alone leads to the root of D.
    currentDrive_ = driveLetter(dosPath).value_or(currentDrive_);
    setCurrent(std::move(target.floor), std::move(target.parts));
}

}  // namespace kv
