#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "journal/named_locks.h"
#include "platform/file_io.h"

// The terminals running on a data directory. Each holds a presence byte of KIVARO61.LCK for its
// whole run, the first that nobody held when it started, and that number names its own folder
// of the data directory ("~T0003"), where its work files are. A terminal that ends, however it
// ends, lets its byte go; its folder is then anybody's to remove.
namespace kv {

// "~T0003" for terminal 3.
std::string terminalFolder(int terminal);
// The terminal of a folder's name, in any letter case; empty for another name.
std::optional<int> terminalOfFolder(std::string_view name);

class TerminalPresence {
  public:
    // Takes the first presence byte that no program holds, and makes the terminal's folder ready
    // in dataDirectory (a host path): made, or emptied of what a terminal of that number left.
    // std::runtime_error when every number is taken.
    TerminalPresence(FileIo& io, NamedLocks& locks, const std::filesystem::path& dataDirectory);
    // Removes the folder, then lets the byte go.
    ~TerminalPresence();
    TerminalPresence(const TerminalPresence&) = delete;
    TerminalPresence& operator=(const TerminalPresence&) = delete;

    int number() const { return number_; }
    // The folder's name in the data directory.
    std::string folderName() const { return terminalFolder(number_); }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    FileIo& io_;
    NamedLocks& locks_;
    int number_ = 0;
    std::filesystem::path folder_;
};

// How many terminals besides this one run on the data directory: the presence bytes that other
// opens of KIVARO61.LCK hold.
int otherTerminals(NamedLocks& locks);

// Removes the folders of terminals that no longer run, never one of a terminal that does: each
// is removed while its presence byte is held here, so that no terminal can start with that
// number meanwhile.
void removeEndedTerminalFolders(FileIo& io, NamedLocks& locks,
                                const std::filesystem::path& dataDirectory);

}  // namespace kv
