/*
 * Converts between the system's Date, a day count and mm-dd-yyyy text by way of the chrono
 * calendar types. Day 0 is 1 January 1970, so 2 January is 1 and 31 December 1969 is -1.
 */
#include "common/calendar.h"

#include <chrono>

#include "common/text.h"

namespace kv {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day calendarDay(const Date& date) {
    return chrono::year_month_day{chrono::year{date.year},
                                  chrono::month{static_cast<unsigned>(date.month)},
                                  chrono::day{static_cast<unsigned>(date.day)}};
}

int digitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

DayNumber dayNumber(const Date& date) {
    return static_cast<DayNumber>(chrono::sys_days{calendarDay(date)}.time_since_epoch().count());
}

Date dateOfDay(DayNumber day) {
    const chrono::year_month_day ymd{chrono::sys_days{chrono::days{day}}};
    return Date{static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(ymd.year())};
}

// The ranges are tested before the conversion because chrono's month and day hold only small
// values: a month of 257 might otherwise turn into a valid one. ok() then settles the length of
// the month and leap years.
bool isCalendarDate(const Date& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
           calendarDay(date).ok();
}

std::optional<Date> dateOfText(std::string_view text) {
    // The separators at positions 2 and 5 are skipped unread, so "02/29/2024" gives a date and
    // "02-30-2024" none.
    if (text.size() != 10) return std::nullopt;
    const std::string_view month = text.substr(0, 2);
    const std::string_view day = text.substr(3, 2);
    const std::string_view year = text.substr(6, 4);
    if (!allDigits(month) || !allDigits(day) || !allDigits(year)) return std::nullopt;
    const Date date{digitsValue(month), digitsValue(day), digitsValue(year)};
    if (!isCalendarDate(date)) return std::nullopt;
    return date;
}

}  // namespace kv
