#pragma once

#include <filesystem>
#include <optional>

#include "journal/named_locks.h"
#include "journal/terminal_presence.h"
#include "platform/posix_file_io.h"

namespace kv::test {

// Another terminal on a data directory, as far as its presence goes: its own open of the lock
// file holding the first free presence byte, and its folder, until it ends.
class OtherTerminal {
  public:
    explicit OtherTerminal(const std::filesystem::path& dir);
    ~OtherTerminal() { end(); }
    OtherTerminal(const OtherTerminal&) = delete;
    OtherTerminal& operator=(const OtherTerminal&) = delete;

    int number() const { return number_; }
    // Its folder in the data directory, "~T0001".
    std::filesystem::path folder() const;
    // Ends as a terminal that quits does: its folder removed, the byte let go.
    void end();

  private:
    std::filesystem::path dir_;
    int number_ = 0;
    PosixFileIo io_;
    std::optional<NamedLocks> locks_;
    std::optional<TerminalPresence> presence_;
};

// How many presence bytes of dir's lock file are held now, by any open.
int terminalsIn(const std::filesystem::path& dir);

}  // namespace kv::test
