#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/lock_set.h"
#include "journal/redo_run.h"
#include "records/permit_record.h"

namespace kv {

// One change of the data directory, made atomic across its files and accountable by the
// journal:
//
//   Change change(journal, files, author, "edit", 1234, {claimLock(1234)});
//   change.describe(changedFields(before, after));
//   change.putSlot(slot, after);
//   change.commit();
//
// The constructor takes the change's locks, then finishes what the journal holds unfinished; an
// entry that needs one of those locks and fails stops the change with its failure, for the change
// must come after it. The steps note what the files hold now, under those locks. commit() writes
// the entry with every step and flushes it before the first file is touched, does the steps, and
// marks the entry done after the last; a crash anywhere leaves the files as before the change or,
// once the journal is recovered, as after it.
class Change {
  public:
    // locks: at least one; they are taken in the lock map's order, waiting for each.
    Change(Journal& journal, FileSystem& files, Author author, std::string action,
           std::optional<std::int32_t> permit, std::vector<NamedLock> locks);
    // Releases the locks. A change not committed, or whose commit failed after its entry was
    // written, is left to the journal's recovery.
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    // What the change does to a permit record, for the readers of the journal.
    void describe(std::vector<FieldChange> changes);

    // The steps, in the order they are done.
    //
    // Writes after into a slot of BUILDING.DBF; returns the record the slot holds now, which the
    // step expects to find there.
    PermitRecord putSlot(std::int32_t slot, const PermitRecord& after);
    // Raises HINUM.SAV to at least number.
    void raiseHighestNumber(std::int32_t number);
    // Appends lines (as quotedLine makes them: a CR LF ends each whatever it ends with) to a file
    // of the data directory ("INSPCALL.FIL", "inspect.fil\01234"). A file whose folder is not
    // there cannot take them: Failure 76, before the entry is written.
    void appendLines(std::string file, std::vector<std::string> lines);
    // Appends bytes that are no text lines (a 512-byte record) to a file, as appendLines does.
    void appendBytes(std::string file, std::string bytes);
    // Takes each of lines (without or with their line ends) once out of a file replaced whole.
    void removeLines(std::string file, std::vector<std::string> lines);
    // Removes a file, keeping its text in the entry; false when there is none, and no step.
    bool removeFile(std::string file);
    // Replaces a file whole with text; the entry notes what the file holds now. Failure 76 when
    // its folder is not there, before the entry is written.
    void replaceFile(std::string file, std::string text);

    struct Outcome {
        std::uint64_t id = 0;  // the entry's
        std::vector<StepOutcome> steps;
    };
    // Writes and flushes the entry, does the steps, writes and flushes the done mark. A failure
    // is thrown; called again, it goes on from where it stopped (the entry is not written twice,
    // and every step is done again, which changes nothing that is done).
    Outcome commit();

  private:
    std::string fileName(const std::string& file) const;
    // The size of a file to be appended to; Failure 76 when its folder is not there.
    std::uint64_t sizeToAppendTo(const std::string& file) const;

    // Writes the line of record, or flushes it when it was written and only its flush failed.
    void put(const std::function<JournalJson(std::uint64_t offset)>& record,
             std::optional<std::uint64_t>& wrote, bool& flushed);

    Journal& journal_;
    FileSystem& files_;
    LockSet locks_;
    JournalEntry entry_;
    std::optional<std::uint64_t> written_;  // the entry's id once it is in the journal
    bool flushed_ = false;
    std::optional<std::uint64_t> doneWritten_;
    bool done_ = false;
};

}  // namespace kv
