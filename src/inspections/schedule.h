#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/bottom_question.h"
#include "runtime/context.h"

// Inspections kept for a later day in schedule.fil: one quoted-comma line per call with the due
// date, the entryKey of the day it was scheduled and the call text. The due pass moves them to
// the call list once they are due.
namespace kv {

// Who asks for the scheduling; the numbers are the returnCode the callers hand over.
enum class ScheduleCaller {
    Request = 1,       // an inspection request to be posted on a later date
    Reinspection = 2,  // an inspection report that noted violations
};

struct ScheduleRequest {
    std::int32_t permitNumber = 0;
    std::string phone;    // empty when no appointment is needed
    std::string comment;  // typed double quotes already made "~"
};

// The save and quit questions of a call request and of scheduling, blinking bright white.
inline constexpr BottomQuestion kSaveQuestion{29, "       SAVE? (Y/N)      ", Role::Attention,
                                              Role::Plain};
inline constexpr BottomQuestion kQuitQuestion{29, "       QUIT? (Y/N)      ", Role::Attention,
                                              Role::Plain};

// The last day a call can be scheduled for.
inline constexpr std::string_view kLastDueDate = "12-31-2099";

// The due date as stored, when the typed text is accepted: exactly 10 characters, month
// (characters 1-2) 1 to 12, day (4-5) 1 to 31, year (7-10) 1994 to 2099, and from today through
// kLastDueDate; characters 3 and 6, whatever was typed there, become "-". Pure.
std::optional<std::string> acceptedDueDate(std::string_view typed, std::string_view today);

// The text of a requested call: opening, then "Call <phone> for appointment. " when a phone was
// given, then the comment. Pure.
std::string requestCallText(std::string_view opening, const ScheduleRequest& request);

// "Inspection call. Post on <date>. " with the appointment phone and the comment for a request;
// "Scheduled reinspection of violations for <date>. " for a reinspection. Pure.
std::string scheduledCallText(ScheduleCaller caller, std::string_view dueDate,
                              const ScheduleRequest& request);

// "SCHEDULE INSPECTION": asks for the due date until one is accepted, then whether to save. On
// Y the call is appended to schedule.fil and its text line to the permit's history at once.
// Returns to the caller with returnCode 0, saved or not.
void scheduleInspection(Context& ctx, ScheduleCaller caller, const ScheduleRequest& request);

}  // namespace kv
