#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "journal/journal.h"
#include "journal/named_locks.h"
#include "journal/terminal_presence.h"
#include "platform/machine.h"

namespace kv {

// This run's place among the terminals of its data directory: the directory's named locks, the
// presence byte held for the run with the folder of this terminal's own work files, and the
// journal. The start-up joins the directory it enters; the run leaves it when it ends (its
// folder removed, its byte let go), and so before the program hands over to another.
class TerminalSession {
  public:
    explicit TerminalSession(Machine& machine);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Joins the data directory at the host path dir, whose files' DOS names begin with dataPath
    // (data drive + data path), leaving the one joined before; a directory joined already is
    // kept, its folder made again when it has gone. Failure when the directory's files cannot
    // be used.
    void join(const std::filesystem::path& dir, const std::string& dataPath);
    // The directory is left: the folder removed, the presence let go.
    void leave();
    bool joined() const { return joined_ != nullptr; }

    // Pre: joined().
    Journal& journal();
    NamedLocks& locks();
    const std::filesystem::path& directory() const;
    // "~T0003": this terminal's folder in the data directory.
    std::string folderName() const;
    // Who makes this terminal's changes: the login name, and the tty name (or the folder's name
    // when the input is no terminal).
    Author author() const;

  private:
    struct Joined;

    Machine& machine_;
    std::unique_ptr<Joined> joined_;
};

}  // namespace kv
