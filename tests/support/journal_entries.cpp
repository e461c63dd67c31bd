#include "support/journal_entries.h"

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "journal/change.h"
#include "journal/field_changes.h"
#include "journal/journal_file.h"
#include "journal/lock_map.h"
#include "records/permit_file.h"

namespace kv::test {
namespace {

constexpr std::int32_t kRecordBase = 999;  // the test directories' first permit is 1000

}  // namespace

JournalEntries::JournalEntries(const DataDir& dir)
    : files_(io_, dir.path(), DriveMap{}),
      locks_(io_, dir.path() / kLockFileName),
      journal_(io_, locks_, clock_, dir.path() / kJournalFile, "C:" + dosPath(dir.path())) {}

JournalEntries& JournalEntries::at(const Moment& moment, Author author) {
    clock_.moment = moment;
    author_ = std::move(author);
    return *this;
}

JournalEntries& JournalEntries::edit(const PermitRecord& after) {
    const auto permit = static_cast<std::int32_t>(numericValue(after.permitNumber.str()));
    Change change(journal_, files_, author_, "edit", permit, {claimLock(permit)});
    const PermitRecord before = change.putSlot(slotOf(permit, kRecordBase), after);
    change.describe(changedFields(before, after));
    change.commit();
    return *this;
}

JournalEntries& JournalEntries::remove(std::int32_t permit) {
    Change change(journal_, files_, author_, "delete", permit,
                  {claimLock(permit), historyLock(permit)});
    const PermitRecord before = change.putSlot(slotOf(permit, kRecordBase), PermitRecord::blank());
    change.describe(deletedFields(before));
    change.removeFile("inspect.fil\\" + fiveDigits(permit));
    change.commit();
    return *this;
}

}  // namespace kv::test
