#pragma once

#include <string>

namespace kv {

struct Date {
    int month = 1;
    int day = 1;
    int year = 1970;
};

// Today's date, as mm-dd-yyyy.
std::string dateText(const Date& date);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
};

class SystemClock final : public Clock {
  public:
    Date today() override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(Date date) : date_(date) {}
    Date today() override { return date_; }

  private:
    Date date_;
};

}  // namespace kv
