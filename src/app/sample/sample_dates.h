#pragma once

#include "platform/clock.h"

// Calendar arithmetic for the sample's dates: days counted from 1 January 1970.
namespace kv::sample {

using DayNumber = int;

// Pre: date is a calendar date (isCalendarDate).
DayNumber dayNumber(const Date& date);
Date dateOfDay(DayNumber day);
bool isCalendarDate(const Date& date);

// The office works Monday to Friday: the day itself when it is one, else the next (or the
// last) such day.
DayNumber workdayOnOrAfter(DayNumber day);
DayNumber workdayOnOrBefore(DayNumber day);

}  // namespace kv::sample
