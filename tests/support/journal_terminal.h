#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "journal/journal.h"
#include "journal/journal_contents.h"
#include "journal/named_locks.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/data_dir.h"

namespace kv::test {

// The data directory's files as a terminal names them: "C:" and the data path.
std::string dataPathOf(const DataDir& dir);

// One terminal on a data directory: its file system on the seam it is given, its named locks
// and its journal, on the day 12-22-2026.
struct JournalTerminal {
    JournalTerminal(const DataDir& dir, FileIo& io);

    FileSystem files;
    NamedLocks locks;
    FixedClock clock{Date{12, 22, 2026}};
    Journal journal;
};

// The data files, without the configuration, the journal and the lock file.
std::map<std::string, std::string> dataFiles(const DataDir& dir);

// What the journal of dir holds, read afresh.
JournalContents journalOf(const DataDir& dir);

// A permit record of number, the slot's bytes as a new permit leaves them.
std::string permitBytes(std::int32_t number, std::string_view owner = "SMITH");

}  // namespace kv::test
