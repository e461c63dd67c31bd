/*
 * Checks that a Moment is written as ISO 8601 text with its zone offset, and that a fixed day
 * reads as midnight UTC.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Clock, MomentsAreWrittenInIso8601WithTheZone) {
    struct Case {
        Moment moment;
        const char* text;
    };
    // The last number is the offset in minutes: -570 is 9 hours 30 behind, hence -09:30.
    const Case cases[] = {
        {{{12, 22, 2026}, 10, 15, 2, -360}, "2026-12-22T10:15:02-06:00"},
        {{{1, 5, 2027}, 23, 59, 59, 330}, "2027-01-05T23:59:59+05:30"},
        {{{7, 1, 2026}, 0, 0, 0, 0}, "2026-07-01T00:00:00+00:00"},
        {{{3, 9, 2026}, 8, 4, 0, -570}, "2026-03-09T08:04:00-09:30"},
    };
    for (const Case& c : cases) EXPECT_EQ(isoTimeText(c.moment), c.text) << c.text;
}

TEST(Clock, AFixedDayStandsAtItsStartInUtc) {
    FixedClock clock(Date{12, 22, 2026});
    EXPECT_EQ(isoTimeText(clock.now()), "2026-12-22T00:00:00+00:00");
}

}  // namespace
}  // namespace kv
