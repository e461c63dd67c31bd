#pragma once

#include <string>

namespace kv {

struct Date {
    int month = 1;
    int day = 1;
    int year = 1970;
};

// A moment of today, to the second.
struct Moment {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Today's date, as mm-dd-yyyy.
std::string dateText(const Date& date);
// The moment as yyyymmdd-hhmmss, as the names of files written at a moment carry it.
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

// The same day all along, and the same moment of it: its first second.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(Date date) : date_(date) {}
    Date today() override { return date_; }
    Moment now() override { return Moment{date_}; }

  private:
    Date date_;
};

}  // namespace kv
