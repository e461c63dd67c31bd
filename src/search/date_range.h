#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The shared period test of the full search, the scheduling and the reports. Each date is
// taken apart by position only: the year is its last four characters, the month its first two,
// the day its fourth and fifth; the parts are compared as text. date is in range when its
// (year, month, day) is neither before that of from nor after that of through. A blank date is
// before every date; with from after through nothing is in range.
bool dateInRange(std::string_view date, std::string_view from, std::string_view through);

// The same test for one period and many dates, as a scan makes it for every permit: the ends of
// the period are taken apart once.
class DatePeriod {
  public:
    DatePeriod(std::string_view from, std::string_view through);
    bool contains(std::string_view date) const;

  private:
    std::string from_;
    std::string through_;
    bool fullForm_;  // both ends of the form mm-dd-yyyy
    std::uint64_t fromKey_ = 0;
    std::uint64_t throughKey_ = 0;
};

}  // namespace kv
