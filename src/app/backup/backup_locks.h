#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "journal/lock_map.h"
#include "platform/file_io.h"

// How the backup reads a file of the data directory while clerks work, so that the archive
// holds a state that the file had: BUILDING.DBF under one shared lock of the whole file (every
// slot is written under an exclusive lock of its own range, so no slot is read half written),
// the other shared files under their named locks, taken shared. One lock at a time, each held
// only while its file is read: the backup never waits while it holds one.
namespace kv {

struct BackupReadLock {
    bool wholeFile = false;
    std::optional<NamedLock> named;
};

// name: relative to the data directory, "/" between folders; historyPrefix as KIVARO61.cfg
// has it ("inspect.fil\"). Names are matched without regard to letter case.
BackupReadLock backupReadLock(std::string_view name, std::string_view historyPrefix);

// The history prefix of the data directory's KIVARO61.cfg; the usual "inspect.fil\" when it
// cannot be read.
std::string backupHistoryPrefix(FileIo& io, const std::filesystem::path& dataDirectory);

}  // namespace kv
