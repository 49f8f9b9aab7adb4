#include "calendar/day_serial.hpp"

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

}  // namespace
