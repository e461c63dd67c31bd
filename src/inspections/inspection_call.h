#pragma once

#include <cstdint>
#include <string>

#include "inspections/schedule.h"
#include "journal/change.h"
#include "journal/journal.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "runtime/flow_change.h"
#include "runtime/run_state.h"

// A call for inspection posted at once, without a screen: what the counter's inspection request
// (inspection menu C) writes, and what a request made on the web writes the same way.
namespace kv {

// The line of a posted call, as the call list and the permit's history both hold it: the
// entryKey of the day, and "Inspection call. " with the appointment phone and the comment.
std::string postedCallLine(const ScheduleRequest& request, const Date& day);

// What a posted call is for the journal: a "call" of the permit, under the locks of the call
// list and of the permit's history.
ChangeOf postedCallChange(std::int32_t permit);

// Which permits take a call: the permit as the counter found it on file, or, for the public,
// an open one alone (status 1), its slot read again under the change's locks, so that a permit
// deleted or closed since it was shown takes none.
enum class CallTakers { Counter, OpenPermits };

enum class CallPosted { Posted, NotOnFile, NotOpen };

// Notes the steps of the call in change (made as postedCallChange says): its line appended to
// INSPCALL.FIL, then to the permit's history file. Nothing is noted unless it is Posted.
CallPosted notePostedCall(Change& change, FileSystem& files, const RunState& state,
                          const ScheduleRequest& request, const Date& day, CallTakers takers);

// The whole change, for a program without a screen: made by author on the day of the journal's
// clock, committed when the call is posted.
CallPosted postInspectionCall(Journal& journal, FileSystem& files, const RunState& state,
                              const Author& author, const ScheduleRequest& request,
                              CallTakers takers);

}  // namespace kv
