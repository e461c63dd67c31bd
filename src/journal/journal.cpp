#include "journal/journal.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_entry.h"
#include "journal/journal_line.h"
#include "journal/lock_set.h"
#include "journal/redo_run.h"
#include "platform/failure.h"

namespace kv {

Journal::Journal(FileIo& io, NamedLocks& locks, Clock& clock, std::filesystem::path journalFile,
                 std::string dataPath)
    : locks_(locks),
      clock_(clock),
      file_(io, locks, std::move(journalFile)),
      dataPath_(std::move(dataPath)) {}

void Journal::readNew() {
    // An entry's line is parsed only when no done mark follows it (its id is where its line
    // starts): a start-up reads the journal of every change ever made, nearly all of them done.
    // Lines are kept as views of the block read until its end, and copied only when their done
    // mark has not come by then.
    std::map<std::uint64_t, std::string> pending;
    std::map<std::uint64_t, std::string_view> inBlock;
    std::vector<DoneMark> marks;
    const auto takeLine = [&](std::uint64_t offset, std::string_view text) {
        if (!isDoneLine(text)) {
            inBlock.insert_or_assign(offset, text);
            return;
        }
        const std::optional<JournalJson> record = parseJournalLine(text);
        const std::optional<DoneMark> done = record ? doneFromJson(*record) : std::nullopt;
        if (!done) {
            ++damaged_;
        } else if (inBlock.erase(done->id) == 0 && pending.erase(done->id) == 0) {
            marks.push_back(*done);
        }
    };
    const JournalFile::Read read =
        file_.readBlocks(readUpTo_, [&](std::string_view bytes, std::uint64_t start) {
            forEachJournalLine(bytes, start, takeLine);
            for (const auto& [offset, text] : inBlock) pending.insert_or_assign(offset, text);
            inBlock.clear();
        });
    if (read.restarted) unfinished_.clear();
    readUpTo_ = read.end;
    for (const auto& [offset, line] : pending) {
        const std::optional<JournalJson> record = parseJournalLine(line);
        std::optional<JournalEntry> entry = record ? entryFromJson(*record) : std::nullopt;
        if (!entry) {
            ++damaged_;
            continue;
        }
        unfinished_.insert_or_assign(entry->id, std::move(*entry));
    }
    // After the entries, for a mark of one whose id is not where its line starts.
    for (const DoneMark& done : marks) unfinished_.erase(done.id);
}

void Journal::recover(FileSystem& files, const std::vector<NamedLock>& needed) {
    std::lock_guard guard(mutex_);
    readNew();
    failed_ = 0;
    std::optional<Failure> inTheWay;
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : unfinished_) ids.push_back(id);
    for (const std::uint64_t id : ids) {
        if (underWay_.contains(id)) continue;
        const auto found = unfinished_.find(id);
        if (found == unfinished_.end()) continue;
        const std::optional<LockSet> held = LockSet::tryTake(locks_, found->second.locks);
        if (!held) continue;
        // Its terminal may have finished it, and let its locks go, since the journal was read:
        // what is decided under the locks is decided on the journal as it stands now, or the
        // steps would be done again after the later changes of others.
        readNew();
        const auto still = unfinished_.find(id);
        if (still == unfinished_.end()) continue;
        const JournalEntry& entry = still->second;
        try {
            for (const RedoStep& step : entry.steps) runStep(files, dataPath_, step);
            file_.append([&](std::uint64_t) { return doneJson({entry.id, true}); });
        } catch (const Failure& failure) {
            ++failed_;
            const bool shares =
                std::any_of(entry.locks.begin(), entry.locks.end(), [&](const NamedLock& lock) {
                    return std::find(needed.begin(), needed.end(), lock) != needed.end();
                });
            if (shares && !inTheWay) inTheWay = failure;
            continue;
        }
        unfinished_.erase(still);
    }
    if (inTheWay) throw *inTheWay;
}

std::size_t Journal::failedEntries() const {
    std::lock_guard guard(mutex_);
    return failed_;
}

std::size_t Journal::damagedLines() const {
    std::lock_guard guard(mutex_);
    return damaged_;
}

std::vector<std::uint64_t> Journal::unfinished() const {
    std::lock_guard guard(mutex_);
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : unfinished_) ids.push_back(id);
    return ids;
}

void Journal::begun(std::uint64_t id) {
    std::lock_guard guard(mutex_);
    underWay_.insert(id);
}

void Journal::ended(std::uint64_t id, bool done) {
    std::lock_guard guard(mutex_);
    underWay_.erase(id);
    if (done) unfinished_.erase(id);
}

}  // namespace kv
