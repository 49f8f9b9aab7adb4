// SPDX-License-Identifier: MIT
#include "calendar/day_serial.hpp"

#include "calendar/gregorian.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using calendar::dateToDaySerial;
using calendar::daySerialDifference;

// The day serials themselves, day by day over the whole range, are checked against the standard
// calendar by tidewell_calendar_sweep_test; the anchor dates are static_asserts in the header.
TEST(DaySerial, DifferenceIsSymmetricAndZeroForItself) {
    const std::int64_t a = dateToDaySerial(1, 1, 2000);
    const std::int64_t b = dateToDaySerial(24, 7, 1895);
    EXPECT_EQ(daySerialDifference(a, a), 0);
    EXPECT_EQ(daySerialDifference(a, b), 38146);
    EXPECT_EQ(daySerialDifference(b, a), 38146);
}

// Day by day from year -40000 to 100000 (the years a long list reaches), each serial one more
// than the last and each date the one after the last in the calendar.
TEST(DateOfDaySerial, WalksTheCalendarDayByDay) {
    calendar::CalendarDate expected{-40000, 1, 1};
    const std::int64_t first = dateToDaySerial(1, 1, -40000);
    const std::int64_t last = dateToDaySerial(31, 12, 100000);
    for (std::int64_t serial = first; serial <= last; ++serial) {
        ASSERT_EQ(calendar::dateOfDaySerial(serial), expected) << serial;
        ASSERT_EQ(dateToDaySerial(expected.day, expected.month, expected.year), serial);
        if (++expected.day > calendar::daysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

}  // namespace
