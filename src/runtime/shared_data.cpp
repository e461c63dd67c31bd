/*
 * Keeps one pair of locks and journal for the data directory in use, replaced only when the
 * directory or the path prefix changes.
 */
#include "runtime/shared_data.h"

#include "journal/journal_file.h"
#include "platform/directory_lock.h"

namespace kv {

void SharedData::enter(FileIo& io, Clock& clock, const std::filesystem::path& directory,
                       const std::string& dataPath) {
    if (journal_ && directory == directory_ && dataPath == dataPath_) return;
    // The journal refers to the old locks, so it goes first.
    journal_.reset();
    locks_ = std::make_unique<NamedLocks>(io, directory / kLockFileName);
    journal_ = std::make_unique<Journal>(io, *locks_, clock, directory / kJournalFile, dataPath);
    directory_ = directory;
    dataPath_ = dataPath;
}

}  // namespace kv
