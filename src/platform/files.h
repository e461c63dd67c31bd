#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory_lock.h"

// DOS file names on a POSIX file system. A name such as "C:\DATA\BUILDING.DBF" becomes a host
// path: the drive letter maps to a directory (the file system root unless a setting says
// otherwise), backslashes (and slashes) separate components, and every component is matched
// without regard to letter case. An existing entry is found whatever its case; a new one is
// created as named. Failures are thrown as Failure with the system's failure codes.
namespace kv {

class DriveMap {
  public:
    // Drive letter -> directory, from KIVARO61_DRIVE_<letter> settings.
    static DriveMap fromEnvironment();
    void map(char letter, std::filesystem::path directory);
    std::filesystem::path root(char letter) const;

  private:
    std::map<char, std::filesystem::path> roots_;
};

class FileSystem {
  public:
    FileSystem(std::filesystem::path currentDirectory, DriveMap drives);

    // The host path for a DOS name; Failure 76 when a directory on the way is missing.
    std::filesystem::path hostPath(std::string_view dosName) const;
    bool exists(std::string_view dosName) const;

    // Whole file; Failure 53 when it does not exist.
    std::string readAll(std::string_view dosName) const;
    // Lines ended by CR LF or LF alone; a last line without a line end counts.
    std::vector<std::string> readLines(std::string_view dosName) const;
    // Appends, creating the file when it does not exist.
    void append(std::string_view dosName, std::string_view bytes);
    // Creates an empty file when there is none (opening for appending and closing again).
    void touch(std::string_view dosName);
    // Replaces the whole file so that a crash leaves the old or the new one, never neither:
    // written to "~name.new" in the same directory, flushed, renamed over the old one.
    void replace(std::string_view dosName, std::string_view bytes);
    // Failure 53 when it does not exist.
    void remove(std::string_view dosName);
    // Deletes the files matching a wildcard name ("*.tmp"); Failure 53 when none matches.
    void removeMatching(std::string_view dosPattern);
    void makeDirectory(std::string_view dosName);

    // length bytes from offset; where the file ends first, the rest is zero bytes.
    std::string readAt(std::string_view dosName, std::uint64_t offset, std::size_t length) const;
    // Writes in place with one write at offset, extending the file when it is shorter
    // (a gap left before offset reads as zero bytes).
    void writeAt(std::string_view dosName, std::uint64_t offset, std::string_view bytes);

    // Failure 76 when the directory does not exist.
    void changeDirectory(std::string_view dosPath);
    void changeToDriveRoot();
    const std::filesystem::path& currentDirectory() const { return current_; }
    const DriveMap& drives() const { return drives_; }

    // One user at a time: takes the lock of the current directory (giving up that of another);
    // false when another program holds it. Held until unlockDirectory() or the process ends.
    bool lockCurrentDirectory();
    void unlockDirectory() { lock_.release(); }

  private:
    DriveMap drives_;
    std::filesystem::path current_;
    char currentDrive_ = 'C';
    DirectoryLock lock_;
};

// The failure code for an errno value.
int failureFromErrno(int error);

}  // namespace kv
