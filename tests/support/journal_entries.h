#pragma once

#include <cstdint>
#include <string>

#include "journal/journal.h"
#include "journal/named_locks.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "records/permit_record.h"
#include "support/data_dir.h"

namespace kv::test {

// The changes of other terminals in the journal of a test data directory, made through the
// journal's Change as the program's flows make theirs: each at the moment and by the author
// set last.
class JournalEntries {
  public:
    explicit JournalEntries(const DataDir& dir);

    JournalEntries& at(const Moment& moment, Author author);
    // An edit of the permit of after's number: its slot gets after.
    JournalEntries& edit(const PermitRecord& after);
    // A delete as the utilities make it: the slot blanked, the history file removed.
    JournalEntries& remove(std::int32_t permit);

  private:
    // The moment set last.
    class SetClock final : public Clock {
      public:
        Date today() override { return moment.date; }
        Moment now() override { return moment; }
        Moment moment;
    };

    PosixFileIo io_;
    FileSystem files_;
    NamedLocks locks_;
    SetClock clock_;
    Journal journal_;
    Author author_;
};

}  // namespace kv::test
