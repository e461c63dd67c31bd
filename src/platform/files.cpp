#include "platform/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/cp437.h"
#include "platform/failure.h"

namespace fs = std::filesystem;

namespace kv {
namespace {

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    }
    return true;
}

bool deniedAccess(const std::error_code& ec) {
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

// The entry of dir named name without regard to case: the exact name when it exists, else the
// first match in name order, else name itself (to be created as named). A directory that may
// not be searched or listed is Failure 70: whether the name is there cannot be told.
fs::path matchEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (name == "." || name == ".." || fs::exists(fs::symlink_status(dir / name, ec))) {
        return dir / name;
    }
    if (deniedAccess(ec)) throw Failure{failure::kPermissionDenied};
    std::string best;
    fs::directory_iterator it(dir, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (sameIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
            best = candidate;
        }
    }
    if (deniedAccess(ec)) throw Failure{failure::kPermissionDenied};
    return dir / (best.empty() ? name : best);
}

// The failure for a directory that could not be used: denied, or not there.
[[noreturn]] void directoryFailure(const std::error_code& ec) {
    throw Failure{deniedAccess(ec) ? failure::kPermissionDenied : failure::kPathNotFound};
}

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

[[noreturn]] void failFromErrno() {
    throw Failure{failureFromErrno(errno)};
}

int openOrFail(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) failFromErrno();
    return fd;
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            failFromErrno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

int failureFromErrno(int error) {
    switch (error) {
        case ENOENT:
            return failure::kFileNotFound;
        case ENOTDIR:
            return failure::kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return failure::kPermissionDenied;
        case ENOSPC:
        case EDQUOT:
            return failure::kDiskFull;
        case ENAMETOOLONG:
            return failure::kBadFileName;
        case EIO:
            return failure::kDeviceIo;
        case ENXIO:
        case ENODEV:
            return failure::kNotReady;
        default:
            return failure::kPathFileAccess;
    }
}

DriveMap DriveMap::fromEnvironment() {
    DriveMap map;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name = std::string("KIVARO61_DRIVE_") + letter;
        if (const char* dir = std::getenv(name.c_str()); dir != nullptr && *dir != '\0') {
            map.map(letter, dir);
        }
    }
    return map;
}

void DriveMap::map(char letter, fs::path directory) {
    roots_[upperAscii(letter)] = std::move(directory);
}

fs::path DriveMap::root(char letter) const {
    const auto it = roots_.find(upperAscii(letter));
    return it == roots_.end() ? fs::path("/") : it->second;
}

FileSystem::FileSystem(fs::path currentDirectory, DriveMap drives)
    : drives_(std::move(drives)), current_(std::move(currentDirectory)) {}

fs::path FileSystem::hostPath(std::string_view dosName) const {
    std::string_view rest = dosName;
    fs::path base = current_;
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        const char drive = upperAscii(rest[0]);
        if (drive != currentDrive_) base = drives_.root(drive);
        rest.remove_prefix(2);
        if (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) {
            base = drives_.root(drive);
        }
    } else if (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) {
        base = drives_.root(currentDrive_);
    }

    std::vector<std::string> parts;
    std::string part;
    for (char ch : rest) {
        if (ch == '\\' || ch == '/') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part.push_back(ch);
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));

    fs::path path = base;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path = matchEntry(path, cp437ToUtf8(parts[i]));
        if (i + 1 < parts.size()) {
            std::error_code ec;
            if (!fs::is_directory(path, ec)) directoryFailure(ec);
        }
    }
    return path;
}

bool FileSystem::exists(std::string_view dosName) const {
    try {
        std::error_code ec;
        return fs::exists(hostPath(dosName), ec);
    } catch (const Failure&) {
        return false;
    }
}

std::string FileSystem::readAll(std::string_view dosName) const {
    Fd file(openOrFail(hostPath(dosName), O_RDONLY));
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            failFromErrno();
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

std::vector<std::string> FileSystem::readLines(std::string_view dosName) const {
    const std::string data = readAll(dosName);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = data.size();
        std::size_t stop = end;
        if (stop > start && data[stop - 1] == '\r') --stop;
        lines.push_back(data.substr(start, stop - start));
        if (last) break;
        start = end + 1;
    }
    return lines;
}

void FileSystem::append(std::string_view dosName, std::string_view bytes) {
    Fd file(openOrFail(hostPath(dosName), O_WRONLY | O_CREAT | O_APPEND));
    writeAll(file.fd, bytes);
}

void FileSystem::touch(std::string_view dosName) {
    append(dosName, {});
}

void FileSystem::replace(std::string_view dosName, std::string_view bytes) {
    const fs::path target = hostPath(dosName);
    const fs::path temporary = target.parent_path() / ("~" + target.filename().string() + ".new");
    {
        Fd file(openOrFail(temporary, O_WRONLY | O_CREAT | O_TRUNC));
        writeAll(file.fd, bytes);
        if (::fsync(file.fd) != 0) failFromErrno();
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw Failure{failureFromErrno(error)};
    }
    Fd dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

void FileSystem::remove(std::string_view dosName) {
    if (::unlink(hostPath(dosName).c_str()) != 0) failFromErrno();
}

void FileSystem::removeMatching(std::string_view dosPattern) {
    const fs::path pattern = hostPath(dosPattern);
    const fs::path dir = pattern.parent_path();
    const std::string glob = pattern.filename().string();
    std::error_code ec;
    bool any = false;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (::fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
        if (::unlink(it->path().c_str()) != 0) failFromErrno();
        any = true;
    }
    if (ec) directoryFailure(ec);
    if (!any) throw Failure{failure::kFileNotFound};
}

void FileSystem::makeDirectory(std::string_view dosName) {
    if (::mkdir(hostPath(dosName).c_str(), 0777) != 0) failFromErrno();
}

std::string FileSystem::readAt(std::string_view dosName, std::uint64_t offset,
                               std::size_t length) const {
    Fd file(openOrFail(hostPath(dosName), O_RDONLY));
    std::string data(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n =
            ::pread(file.fd, data.data() + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            failFromErrno();
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return data;
}

void FileSystem::writeAt(std::string_view dosName, std::uint64_t offset, std::string_view bytes) {
    Fd file(openOrFail(hostPath(dosName), O_WRONLY | O_CREAT));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(file.fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            failFromErrno();
        }
        done += static_cast<std::size_t>(n);
    }
}

void FileSystem::changeDirectory(std::string_view dosPath) {
    const fs::path target = hostPath(dosPath);
    std::error_code ec;
    if (!fs::is_directory(target, ec)) directoryFailure(ec);
    current_ = target.lexically_normal();
    if (!current_.has_filename() && current_ != current_.root_path()) {
        current_ = current_.parent_path();
    }
    if (dosPath.size() >= 2 && dosPath[1] == ':') currentDrive_ = upperAscii(dosPath[0]);
}

void FileSystem::changeToDriveRoot() {
    current_ = drives_.root(currentDrive_);
}

}  // namespace kv
