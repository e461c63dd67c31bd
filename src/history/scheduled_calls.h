#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/steps.h"
#include "runtime/context.h"

// The calls that schedule.fil keeps for a later day, as the clerk lists and cancels them. A
// cancelled call leaves schedule.fil and the permit's history says so, dated the day it was
// cancelled, so that page 2 shows the call scheduled and then cancelled.
namespace kv {

struct ScheduledCall {
    std::string line;  // the line of schedule.fil, without its line end
    std::string due;   // as stored: mm-dd-yyyy
    std::string key;   // the entryKey of the day it was scheduled
    std::string text;  // the call text
    std::int32_t permit = 0;

    bool operator==(const ScheduledCall&) const = default;
};

// The calls of schedule.fil's text by due date, the earliest first; calls due on the same day,
// and calls whose due date is no date (they never come due), keep the order of the file, the
// latter after all others. A line without three fields, or whose key does not begin with the
// five digits of a permit, is no call and is left out. Pure.
std::vector<ScheduledCall> scheduledCalls(std::string_view scheduleText);

// The calls of one permit among calls, in their order. Pure.
std::vector<ScheduledCall> callsOfPermit(const std::vector<ScheduledCall>& calls,
                                         std::int32_t permit);

// "Scheduled inspection of 12-29-2026 cancelled.": the history's text line of a cancelled call.
// Pure.
std::string cancelledCallText(std::string_view due);

// The calls of schedule.fil as it stands, read as step under the recovery in force; none when
// there is no schedule file.
std::vector<ScheduledCall> readScheduledCalls(Context& ctx, Step step);

// Whether a cancelled call is noted in its permit's history: not when no permit of that number
// is on file, whose history file a line would make anew.
enum class CancelNote { InHistory, None };

// Cancels calls of one permit as one change of schedule.fil and the permit's history, under the
// permit's history lock and the lock of schedule.fil: each of calls that schedule.fil still holds
// is taken out of it once, and the history gets the line "Scheduled inspection of <due>
// cancelled." for it, dated today. Returns how many were cancelled: none, and nothing written,
// when the due pass or another terminal took them out meanwhile. Pre: every call is permit's.
std::size_t cancelScheduledCalls(Context& ctx, Step step, std::int32_t permit,
                                 const std::vector<ScheduledCall>& calls, CancelNote note);

}  // namespace kv
