#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "journal/journal.h"
#include "journal/named_locks.h"
#include "platform/clock.h"
#include "platform/file_io.h"

namespace kv {

// What a terminal shares with the others on its data directory: the named locks of
// KIVARO61.LCK and the journal KIVARO61.JNL; and who works at the terminal, as its changes are
// journalled.
class SharedData {
  public:
    explicit SharedData(Author author) : author_(std::move(author)) {}

    // The locks and the journal of the data directory at directory (a host path), whose files
    // are named from dataPath on (data drive + data path). Those of another directory are given
    // up; those of this one are kept, with what the journal was read up to.
    void enter(FileIo& io, Clock& clock, const std::filesystem::path& directory,
               const std::string& dataPath);

    // Pre: a data directory was entered.
    NamedLocks& locks() { return *locks_; }
    Journal& journal() { return *journal_; }
    const Author& author() const { return author_; }

  private:
    Author author_;
    std::filesystem::path directory_;
    std::string dataPath_;
    // The journal holds on to the locks: it goes first.
    std::unique_ptr<NamedLocks> locks_;
    std::unique_ptr<Journal> journal_;
};

}  // namespace kv
