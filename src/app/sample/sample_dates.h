#pragma once

#include "common/calendar.h"

// The sample's working days, counted as the calendar counts its days (from 1 January 1970).
namespace kv::sample {

// The office works Monday to Friday: the day itself when it is one, else the next (or the
// last) such day.
DayNumber workdayOnOrAfter(DayNumber day);
DayNumber workdayOnOrBefore(DayNumber day);

}  // namespace kv::sample
