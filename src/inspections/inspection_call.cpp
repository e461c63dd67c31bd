/*
 * Records a call for inspection by adding the same line to the call list and to the permit's
 * history within one change. The steps are noted separately from the commit, so a caller that
 * already has a change open can use them, while a program without a screen gets the whole sequence
 * in one call.
 */
#include "inspections/inspection_call.h"

#include "common/numeric.h"
#include "common/quoted_lines.h"
#include "history/history_file.h"
#include "journal/lock_map.h"
#include "records/inspection_files.h"
#include "records/permit_file.h"

namespace kv {

std::string postedCallLine(const ScheduleRequest& request, const Date& day) {
    return quotedLine(
        {entryKey(request.permitNumber, day), requestCallText("Inspection call. ", request)});
}

// The locks cover the two files notePostedCall appends to; a further file written there needs its
// lock added here.
ChangeOf postedCallChange(std::int32_t permit) {
    return {"call", permit, {*fileLock(kCallListFile), historyLock(permit)}};
}

CallPosted notePostedCall(Change& change, FileSystem& files, const RunState& state,
                          const ScheduleRequest& request, const Date& day, CallTakers takers) {
    const std::int32_t permit = request.permitNumber;
    // For the counter this check is skipped, so its callers must have found the permit on file
    // beforehand.
    if (takers == CallTakers::OpenPermits) {
        const PermitFile permits(files, state.dataFile(kPermitFile), PermitFile::Access::ReadOnly);
        const PermitRecord stored = permits.read(slotForValue(permit, state.recordBase));
        // Tested before the status, because the status of a slot without a permit number means
        // nothing.
        if (numericValue(stored.permitNumber.str()) < 1) return CallPosted::NotOnFile;
        if (stored.permitStatus.front() != '1') return CallPosted::NotOpen;
    }
    const std::string line = postedCallLine(request, day);
    change.appendLines(std::string(kCallListFile), {line});
    change.appendLines(state.historyName(permit), {line});
    return CallPosted::Posted;
}

CallPosted postInspectionCall(Journal& journal, FileSystem& files, const RunState& state,
                              const Author& author, const ScheduleRequest& request,
                              CallTakers takers) {
    const ChangeOf of = postedCallChange(request.permitNumber);
    Change change(journal, files, author, of.action, of.permit, of.locks);
    const CallPosted posted =
        notePostedCall(change, files, state, request, journal.clock().today(), takers);
    // Left uncommitted, the change writes nothing.
    if (posted == CallPosted::Posted) change.commit();
    return posted;
}

}  // namespace kv
