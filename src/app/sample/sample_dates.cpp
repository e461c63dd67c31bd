#include "app/sample/sample_dates.h"

#include <chrono>

namespace kv::sample {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day calendarDay(const Date& date) {
    return chrono::year_month_day{chrono::year{date.year},
                                  chrono::month{static_cast<unsigned>(date.month)},
                                  chrono::day{static_cast<unsigned>(date.day)}};
}

bool isWeekend(DayNumber day) {
    const chrono::weekday weekday{chrono::sys_days{chrono::days{day}}};
    return weekday == chrono::Saturday || weekday == chrono::Sunday;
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

bool isCalendarDate(const Date& date) {
    return calendarDay(date).ok();
}

DayNumber workdayOnOrAfter(DayNumber day) {
    while (isWeekend(day)) ++day;
    return day;
}

DayNumber workdayOnOrBefore(DayNumber day) {
    while (isWeekend(day)) --day;
    return day;
}

}  // namespace kv::sample
