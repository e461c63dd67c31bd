/*
 * Gives the web server's threads their way to the data directory: one set of named locks and one
 * journal for all, and a FileSystem for each thread, made at its first call of files(). The
 * constructor calls files() too, to find the directory of the lock and journal files.
 * readUnderLock and sameVersion help callers read a file whole and tell whether it has changed.
 */
#include "app/web/web_data.h"

#include "journal/journal_file.h"
#include "journal/lock_set.h"
#include "platform/failure.h"
#include "reports/csv.h"

namespace kv::web {

WebData::WebData(FileIo& io, std::filesystem::path startDirectory, DriveMap drives,
                 RunState settings, Clock& clock)
    : io_(io),
      startDirectory_(std::move(startDirectory)),
      drives_(std::move(drives)),
      settings_(std::move(settings)),
      clock_(clock),
      jurisdiction_(csvText(settings_.config.jurisdictionTitle)) {
    const std::filesystem::path dir = files().hostPath(settings_.dataFile(""));
    locks_ = std::make_unique<NamedLocks>(io_, dir / kLockFileName);
    journal_ =
        std::make_unique<Journal>(io_, *locks_, clock_, dir / kJournalFile, settings_.dataFile(""));
}

WebData::~WebData() {
    journal_.reset();
    locks_.reset();
}

FileSystem& WebData::files() {
    const std::lock_guard guard(filesMutex_);
    // The reference given out stays good after the mutex is released: entries are not erased while
    // the WebData lives.
    std::unique_ptr<FileSystem>& own = threadFiles_[std::this_thread::get_id()];
    if (!own) own = std::make_unique<FileSystem>(io_, startDirectory_, drives_);
    return *own;
}

std::optional<std::string> readUnderLock(NamedLocks& locks, NamedLock lock, const FileSystem& files,
                                         std::string_view dosName) {
    const LockSet held(locks, {lock}, LockKind::Shared);
    try {
        return files.readAll(dosName);
    } catch (const Failure& failure) {
        if (failure.code == failure::kFileNotFound || failure.code == failure::kPathNotFound) {
            return std::nullopt;
        }
        throw;
    }
}

bool sameVersion(const std::optional<FileStatus>& a, const std::optional<FileStatus>& b) {
    // With just one of the two missing this is false: a file that came or went has changed.
    if (!a || !b) return !a && !b;
    return sameFile(*a, *b) && a->size == b->size && a->modified.tv_sec == b->modified.tv_sec &&
           a->modified.tv_nsec == b->modified.tv_nsec;
}

}  // namespace kv::web
