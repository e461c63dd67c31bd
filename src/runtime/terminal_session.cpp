/*
 * Holds everything tied to one joined data directory in a single object, so that joining builds it
 * whole and leaving drops it whole. The accessors dereference that object unchecked, so join must
 * have succeeded first.
 */
#include "runtime/terminal_session.h"

#include <optional>

#include "journal/journal_file.h"
#include "platform/files.h"

namespace kv {

// The members are made in this order and go in the opposite one: the presence (and with it the
// folder) before the locks it is held with.
struct TerminalSession::Joined {
    Joined(Machine& machine, const std::filesystem::path& dir, const std::string& dataPath)
        : directory(dir),
          locks(machine.files.io(), dir / kLockFileName),
          presence(machine.files.io(), locks, dir),
          journal(machine.files.io(), locks, machine.clock, dir / kJournalFile, dataPath) {}

    std::filesystem::path directory;
    NamedLocks locks;
    TerminalPresence presence;
    Journal journal;
};

TerminalSession::TerminalSession(Machine& machine) : machine_(machine) {}

// Defined here because Joined must be a complete type where the unique_ptr destroys it.
TerminalSession::~TerminalSession() = default;

void TerminalSession::join(const std::filesystem::path& dir, const std::string& dataPath) {
    // Joining again keeps the locks, the presence and the journal's state; only a folder that has
    // vanished is made anew.
    if (joined_ && joined_->directory == dir) {
        FileIo& io = machine_.files.io();
        const std::filesystem::path& folder = joined_->presence.folder();
        if (!io.status(folder, Links::Own)) io.makeDirectory(folder);
        return;
    }
    // The old directory is given up before the new one is built; should building throw, the
    // session is left not joined.
    leave();
    joined_ = std::make_unique<Joined>(machine_, dir, dataPath);
}

void TerminalSession::leave() {
    joined_.reset();
}

Journal& TerminalSession::journal() {
    return joined_->journal;
}

NamedLocks& TerminalSession::locks() {
    return joined_->locks;
}

const std::filesystem::path& TerminalSession::directory() const {
    return joined_->directory;
}

std::string TerminalSession::folderName() const {
    return joined_->presence.folderName();
}

Author TerminalSession::author() const {
    const UserIdentity& user = machine_.user;
    return {user.login, user.terminal.empty() ? folderName() : user.terminal};
}

}  // namespace kv
