#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "journal/journal_entry.h"
#include "journal/journal_file.h"
#include "journal/named_locks.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/files.h"

// The journal of a data directory as this program knows it: the file, and the entries read from
// it that have no done mark yet. One serves every thread of a program; each thread brings its own
// FileSystem.
namespace kv {

// Who makes a change, and where.
struct Author {
    std::string user;      // the login name
    std::string terminal;  // the tty name, or "web", "config", "backup", "export"
};

class Journal {
  public:
    // journalFile: the host path of KIVARO61.JNL; dataPath: the data directory as the files'
    // DOS names begin (data drive + data path), for the file names of the steps.
    Journal(FileIo& io, NamedLocks& locks, Clock& clock, std::filesystem::path journalFile,
            std::string dataPath);

    // Finishes every entry without its done mark whose locks can be taken now (tried, never
    // waited for: a terminal that holds them is still at its change), under those locks, and
    // marks it done. The journal is read from where this program last stopped reading; entries
    // left waiting for their locks are tried again at the next call.
    //
    // A step that fails leaves its entry waiting, and the others are tried all the same. The
    // failure is thrown, once they are, when the entry needs one of the locks of needed (those of
    // a change about to be made, which must come after it); an entry that stands in no such way
    // does not stop the work of the others, and is counted in failedEntries().
    void recover(FileSystem& files, const std::vector<NamedLock>& needed = {});

    // The lines of the journal read so far that were skipped as damaged.
    std::size_t damagedLines() const;
    // The entries read so far that have no done mark, waiting for their locks.
    std::vector<std::uint64_t> unfinished() const;
    // The entries whose steps failed at the last recovery.
    std::size_t failedEntries() const;

    NamedLocks& locks() { return locks_; }
    Clock& clock() { return clock_; }
    JournalFile& file() { return file_; }
    const std::string& dataPath() const { return dataPath_; }

  private:
    friend class Change;
    // A change of this program is under way with this entry: recovery leaves it to its change,
    // until it ends, done or not.
    void begun(std::uint64_t id);
    void ended(std::uint64_t id, bool done);
    // Reads what the journal gained since the last read. Pre: mutex_ held.
    void readNew();

    NamedLocks& locks_;
    Clock& clock_;
    JournalFile file_;
    std::string dataPath_;
    mutable std::mutex mutex_;
    std::uint64_t readUpTo_ = 0;
    std::size_t damaged_ = 0;
    std::size_t failed_ = 0;
    std::map<std::uint64_t, JournalEntry> unfinished_;
    std::set<std::uint64_t> underWay_;
};

}  // namespace kv
