/*
 * Moves a day that falls on a weekend one day at a time to the nearest workday, so a Saturday
 * becomes Monday going forward and Friday going back.
 */
#include "app/sample/sample_dates.h"

#include <chrono>

namespace kv::sample {
namespace {

namespace chrono = std::chrono;

bool isWeekend(DayNumber day) {
    const chrono::weekday weekday{chrono::sys_days{chrono::days{day}}};
    return weekday == chrono::Saturday || weekday == chrono::Sunday;
}

}  // namespace

DayNumber workdayOnOrAfter(DayNumber day) {
    while (isWeekend(day)) ++day;
    return day;
}

DayNumber workdayOnOrBefore(DayNumber day) {
    while (isWeekend(day)) --day;
    return day;
}

}  // namespace kv::sample
