/*
 * Reads the system time as local time and turns dates and moments into zero-padded text. The
 * remainders hold each field to its column width, so the text fits its buffer.
 */
#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kv {

std::string dateText(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100,
                  date.year % 10000);
    return text;
}

std::string isoTimeText(const Moment& moment) {
    // The sign is printed separately, so hours and minutes come from the absolute value: -210
    // gives "-03:30".
    const int offset = std::abs(moment.utcOffsetMinutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  moment.date.year % 10000, moment.date.month % 100, moment.date.day % 100,
                  moment.hour % 100, moment.minute % 100, moment.second % 100,
                  moment.utcOffsetMinutes < 0 ? '-' : '+', offset / 60 % 100, offset % 60);
    return text;
}

// With the year first and fixed widths, stamps sort as text in time order, as in
// "20240307-090502".
std::string momentStamp(const Moment& moment) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", moment.date.year % 10000,
                  moment.date.month % 100, moment.date.day % 100, moment.hour % 100,
                  moment.minute % 100, moment.second % 100);
    return text;
}

Date SystemClock::today() {
    return now().date;
}

Moment SystemClock::now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts months from 0 and years from 1900, and gives the UTC offset in seconds.
    return Moment{Date{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900}, local.tm_hour,
                  local.tm_min, local.tm_sec, static_cast<int>(local.tm_gmtoff / 60)};
}

}  // namespace kv
