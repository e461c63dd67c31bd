#pragma once

#include <cstdint>
#include <string>

#include "inspections/schedule.h"
#include "journal/journal.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "runtime/run_state.h"

// A call for inspection posted at once, without a screen: what the counter's inspection request
// (inspection menu C) writes, and what a request made on the web writes the same way.
namespace kv {

// The line of a posted call, as the call list and the permit's history both hold it: the
// entryKey of the day, and "Inspection call. " with the appointment phone and the comment.
struct CallLine {
    std::string key;
    std::string text;
};

// The line of a call taken on day. Pure.
CallLine postedCallLine(const ScheduleRequest& request, const Date& day);

// Which permits may take a call: any permit on file (at the counter), or an open one alone
// (status 1, as the public may ask).
enum class CallTakers { AnyPermit, OpenPermits };

enum class CallPosted { Posted, NotOnFile, NotOpen };

// Posts the call as one change of the journal ("call", by author): its line appended to
// INSPCALL.FIL, then to the permit's history file, under the locks of both. The permit's slot is
// read again under those locks, so that a permit deleted (or closed) since it was chosen takes
// no call; nothing is written then. The day of the call is that of the journal's clock.
CallPosted postInspectionCall(Journal& journal, FileSystem& files, const RunState& state,
                              const Author& author, const ScheduleRequest& request,
                              CallTakers takers);

}  // namespace kv
