#include "inspections/inspection_call.h"

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/quoted_lines.h"
#include "history/history_file.h"
#include "journal/change.h"
#include "journal/lock_map.h"
#include "records/inspection_files.h"
#include "records/permit_file.h"

namespace kv {

CallLine postedCallLine(const ScheduleRequest& request, const Date& day) {
    return {entryKey(request.permitNumber, day), requestCallText("Inspection call. ", request)};
}

CallPosted postInspectionCall(Journal& journal, FileSystem& files, const RunState& state,
                              const Author& author, const ScheduleRequest& request,
                              CallTakers takers) {
    const std::int32_t permit = request.permitNumber;
    Change change(journal, files, author, "call", permit,
                  {*fileLock(kCallListFile), historyLock(permit)});
    const PermitFile permits(files, state.dataFile(kPermitFile));
    const PermitRecord stored = permits.read(slotForValue(permit, state.recordBase));
    if (numericValue(stored.permitNumber.str()) < 1) return CallPosted::NotOnFile;
    if (takers == CallTakers::OpenPermits && stored.permitStatus.front() != '1') {
        return CallPosted::NotOpen;
    }
    const CallLine line = postedCallLine(request, journal.clock().today());
    const std::string quoted = quotedLine({line.key, line.text});
    change.appendLines(std::string(kCallListFile), {quoted});
    change.appendLines(state.config.historyPrefix + fiveDigits(permit), {quoted});
    change.commit();
    return CallPosted::Posted;
}

}  // namespace kv
