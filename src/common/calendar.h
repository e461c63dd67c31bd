#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

// Calendar arithmetic on the system's dates: days counted from 1 January 1970.
namespace kv {

using DayNumber = int;

// Pre: date is a calendar date (isCalendarDate).
DayNumber dayNumber(const Date& date);
Date dateOfDay(DayNumber day);
bool isCalendarDate(const Date& date);

// A date written mm-dd-yyyy (any separators, as the screens take them): the calendar date it
// names, or none for a text that names none (a blank date, letters, a 13th month, 30 February).
std::optional<Date> dateOfText(std::string_view text);

}  // namespace kv
