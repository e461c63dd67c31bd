#include "search/date_range.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The period is compared by position only: year (last four), month (first two), day (fourth
// and fifth), as text; both ends are included.
TEST(DateInRange, ComparesYearThenMonthThenDayByPosition) {
    const struct {
        const char* date;
        const char* from;
        const char* through;
        bool inside;
    } cases[] = {
        {"06-15-1995", "06-15-1995", "03-20-1996", true},   // the first day
        {"03-20-1996", "06-15-1995", "03-20-1996", true},   // the last day
        {"03-21-1996", "06-15-1995", "03-20-1996", false},  // one day after
        {"06-14-1995", "06-15-1995", "03-20-1996", false},  // one day before
        {"03-10-1996", "06-15-1995", "03-20-1996", true},   // an earlier month of a later year
        {"01/05/1995", "01-05-1995", "01-05-1995", true},   // separators play no part
        {"          ", "01-01-1995", "12-31-2099", false},  // a blank date is before all
        {"", "01-01-1995", "12-31-2099", false},
        {"05-05-2000", "12-31-2000", "01-01-2000", false},  // a period that ends before it starts
        {"06-15-199\xc9", "01-01-1995", "12-31-1999", false},  // bytes compare unsigned
        {"6-15-1995", "06-01-1995", "06-30-1995", false},      // a short date by position too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateInRange(c.date, c.from, c.through), c.inside)
            << c.date << " in " << c.from << " .. " << c.through;
    }
}

}  // namespace
}  // namespace kv::test
