#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace kv {

std::string dateText(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100,
                  date.year % 10000);
    return text;
}

Date SystemClock::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

}  // namespace kv
