/*
 * Gives a running terminal its number and its work folder, both guarded by one lock. The
 * constructor takes the first free presence lock and only then touches the folder of that number;
 * the destructor goes the other way, folder first and lock last. The sweep of leftover folders
 * follows the same rule, so a folder is emptied or removed only by whoever holds its lock.
 */
#include "journal/terminal_presence.h"

#include <cstdio>
#include <stdexcept>

#include "common/text.h"

namespace kv {
namespace {

constexpr std::string_view kFolderPrefix = "~T";
constexpr std::size_t kFolderDigits = 4;

// Declared ahead because the two functions call each other, once per level of folders.
void removeTree(FileIo& io, const std::filesystem::path& folder);

// Removes everything in a folder, folders in it included.
void emptyFolder(FileIo& io, const std::filesystem::path& folder) {
    for (const std::string& name : io.list(folder)) {
        const std::filesystem::path path = folder / name;
        const std::optional<FileStatus> status = io.status(path, Links::Own);
        // An entry that has gone since the listing needs no removal.
        if (!status) continue;
        if (status->kind == FileKind::Directory) {
            removeTree(io, path);
        } else {
            io.remove(path);
        }
    }
}

void removeTree(FileIo& io, const std::filesystem::path& folder) {
    emptyFolder(io, folder);
    io.removeDirectory(folder);
}

}  // namespace

std::string terminalFolder(int terminal) {
    char text[16];
    // Has to agree with kFolderPrefix and kFolderDigits above, or terminalOfFolder() would not
    // recognise the names made here.
    std::snprintf(text, sizeof text, "~T%04d", terminal);
    return text;
}

std::optional<int> terminalOfFolder(std::string_view name) {
    // The exact length refuses "~T3" and "~T00031".
    if (name.size() != kFolderPrefix.size() + kFolderDigits ||
        !sameIgnoringCase(name.substr(0, kFolderPrefix.size()), kFolderPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(kFolderPrefix.size());
    if (!allDigits(digits)) return std::nullopt;
    // Cannot throw: four digits are at most 9999.
    const int terminal = std::stoi(std::string(digits));
    // "~T0000" names no terminal, as numbers start at 1.
    if (terminal < 1) return std::nullopt;
    return terminal;
}

TerminalPresence::TerminalPresence(FileIo& io, NamedLocks& locks,
                                   const std::filesystem::path& dataDirectory)
    : io_(io), locks_(locks) {
    for (int terminal = 1; terminal <= kMostTerminals && number_ == 0; ++terminal) {
        const NamedLock presence = presenceLock(terminal);
        // A byte another thread of this program holds is no lock against this one.
        if (!locks.heldHere(presence) && locks.take(presence, LockKind::Exclusive, LockWait::Try)) {
            number_ = terminal;
        }
    }
    if (number_ == 0) throw std::runtime_error("every terminal number is taken");
    folder_ = dataDirectory / folderName();
    try {
        const std::optional<FileStatus> status = io.status(folder_, Links::Own);
        if (!status) {
            io.makeDirectory(folder_);
        } else {
            emptyFolder(io, folder_);
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the lock is given
        // back here.
        locks.release(presenceLock(number_));
        throw;
    }
}

// Each step has its own try block: nothing may escape a destructor, and the lock is let go even
// when the folder could not be removed.
TerminalPresence::~TerminalPresence() {
    try {
        removeTree(io_, folder_);
    } catch (...) {  // left for the next terminal that starts to remove
    }
    try {
        locks_.release(presenceLock(number_));
    } catch (...) {
    }
}

int otherTerminals(NamedLocks& locks) {
    return locks.heldElsewhere(firstPresenceLock(), lastPresenceLock());
}

void removeEndedTerminalFolders(FileIo& io, NamedLocks& locks,
                                const std::filesystem::path& dataDirectory) {
    for (const std::string& name : io.list(dataDirectory)) {
        const std::optional<int> terminal = terminalOfFolder(name);
        // A name such as "~T9999" can be well formed and still lie beyond the presence locks.
        if (!terminal || *terminal > kMostTerminals) continue;
        const NamedLock presence = presenceLock(*terminal);
        // This covers the program's own terminal, whose presence must not be released at the end
        // of this loop.
        if (locks.heldHere(presence)) continue;
        if (!locks.take(presence, LockKind::Exclusive, LockWait::Try)) continue;
        try {
            // Uses the name as listed, since its letter case may differ from what terminalFolder()
            // makes.
            const std::filesystem::path folder = dataDirectory / name;
            const std::optional<FileStatus> status = io.status(folder, Links::Own);
            if (status && status->kind == FileKind::Directory) removeTree(io, folder);
        } catch (...) {
            locks.release(presence);
            throw;
        }
        locks.release(presence);
    }
}

}  // namespace kv
