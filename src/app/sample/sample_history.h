#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/sample/sample_dates.h"
#include "app/sample/sample_random.h"

namespace kv::sample {

// A line of the call list or of a history file, with the day it was written.
struct DatedLine {
    DayNumber day;
    std::string key;
    std::string text;
};

// A call waiting in the schedule file for its day.
struct ScheduledCall {
    DayNumber day;    // the day it was scheduled
    std::string due;  // the day it is due, mm-dd-yyyy
    std::string key;
    std::string text;
};

// What happened to a permit from its issue up to today.
struct PermitHistory {
    std::vector<DatedLine> lines;          // its history file, oldest first
    std::vector<DatedLine> calls;          // posted, not yet printed on field forms
    std::vector<ScheduledCall> scheduled;  // not yet moved to the call list
    std::string status = "1";              // the permit status the inspections left
};

struct PermitSubject {
    std::int32_t number;
    DayNumber issued;
    std::string_view improvementType;  // decides which inspections the work needs
    int inspector;                     // who usually inspects it, 1 to inspectorCount
    int inspectorCount;
};

// Calls, scheduled calls, inspections and notes on the permit. The inspections follow the
// stages of the work; violations bring a reinspection, a final approval closes the permit or
// issues the certificate of occupancy. What is under way at today is left on the call list or
// in the schedule file, due before or after today.
PermitHistory permitHistory(const PermitSubject& permit, DayNumber today, SampleRandom& random);

}  // namespace kv::sample
