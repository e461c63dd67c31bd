#pragma once

#include <string>

namespace kv {

struct Date {
    int month = 1;
    int day = 1;
    int year = 1970;
};

// A moment of local time, with the zone's distance from UTC.
struct Moment {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffsetMinutes = 0;  // -360 for UTC-06:00
};

// Today's date, as mm-dd-yyyy.
std::string dateText(const Date& date);
// ISO 8601 with the zone: "2026-12-22T10:15:02-06:00".
std::string isoTimeText(const Moment& moment);

// yyyymmdd-hhmmss, as the names of files written at a moment carry it.
std::string momentStamp(const Moment& moment);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
    virtual Moment now() = 0;
};

class SystemClock final : public Clock {
  public:
    Date today() override;
    Moment now() override;
};

// A day that does not change. Its moment is the start of the day in UTC, so that what a run
// on it writes is the same on every machine.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(Date date) : date_(date) {}
    Date today() override { return date_; }
    Moment now() override { return Moment{date_}; }

  private:
    Date date_;
};

}  // namespace kv
