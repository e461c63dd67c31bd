/*
 * Finds the journaled delete of a permit and undoes it as a new journaled change. lastDeletion
 * takes the entries in the order given and has deletionIn rebuild the record and the history text
 * from an entry's steps; restorePermit then writes both back through one Change. The DeletedPermit
 * passed between them points at the caller's LoggedChange, so the changes must outlive it.
 */
#include "utilities/permit_restore.h"

#include <variant>

#include "common/numeric.h"
#include "common/text.h"
#include "journal/change.h"
#include "journal/field_changes.h"
#include "records/permit_file.h"
#include "records/record_bytes.h"

namespace kv {
namespace {

constexpr std::string_view kDelete = "delete";
constexpr std::string_view kRestore = "restore";

bool holdsPermit(const PermitRecord& record) {
    return numericValue(record.permitNumber.str()) >= 1;
}

// The deleted permit that the entry's steps hold, when they hold one of this number.
std::optional<DeletedPermit> deletionIn(const LoggedChange& logged, std::int32_t permit) {
    std::optional<DeletedPermit> deleted;
    for (const RedoStep& step : logged.entry.steps) {
        if (const auto* put = std::get_if<PutSlot>(&step)) {
            // Steps on other files, and slots whose earlier bytes are not exactly one record long,
            // are passed over before the bytes are read as a record.
            if (!sameIgnoringCase(put->file, kPermitFile) ||
                put->before.size() != kPermitRecordSize) {
                continue;
            }
            const auto record = recordFromBytes<PermitRecord>(put->before);
            if (numericValue(record.permitNumber.str()) != permit) continue;
            if (!deleted) deleted.emplace();
            deleted->record = record;
        } else if (const auto* removed = std::get_if<RemoveFile>(&step)) {
            if (!deleted) deleted.emplace();
            deleted->historyFile = removed->file;
            deleted->historyText = removed->text;
        }
    }
    // A RemoveFile step alone creates the result with no record filled in; without a permit number
    // of 1 or more there is nothing to put back, so the entry is refused.
    if (deleted && !holdsPermit(deleted->record)) return std::nullopt;
    if (deleted) deleted->deletion = &logged;
    return deleted;
}

}  // namespace

std::optional<DeletedPermit> lastDeletion(const std::vector<const LoggedChange*>& changes,
                                          std::int32_t permit) {
    for (const LoggedChange* logged : changes) {
        if (logged->entry.action != kDelete || !logged->done) continue;
        if (auto deleted = deletionIn(*logged, permit)) return deleted;
    }
    return std::nullopt;
}

RestoreEnd restorePermit(Context& ctx, std::int32_t permit, const DeletedPermit& deleted) {
    Change change(ctx.terminal.journal(), ctx.files(), ctx.terminal.author(), std::string(kRestore),
                  permit, {claimLock(permit), permitNumberLock(), historyLock(permit)});
    const std::int32_t slot = slotForValue(permit, ctx.state.recordBase);
    // putSlot hands back what the slot held until now, which both the check and the list of
    // changed fields need.
    const PermitRecord now = change.putSlot(slot, deleted.record);
    // Left uncommitted, the change writes nothing.
    if (holdsPermit(now)) return RestoreEnd::SlotInUse;
    change.describe(changedFields(now, deleted.record));
    change.raiseHighestNumber(permit);
    if (deleted.historyFile) {
        std::vector<std::string> lines;
        for (const std::string_view line : splitLines(deleted.historyText)) {
            lines.emplace_back(line);
        }
        // A history that was empty gives no lines, and then no append joins the change.
        if (!lines.empty()) change.appendLines(*deleted.historyFile, std::move(lines));
    }
    change.commit();
    return RestoreEnd::Restored;
}

}  // namespace kv
