// SPDX-License-Identifier: MIT
#pragma once

// The mean month: every lunation lasts 29.5306 days, counted from 25 July 1995, on which the
// moon day is at its largest.

#include <cstdint>

#include "calendar/day_serial.hpp"

namespace astronomy {

// The day serial of the reference date 25 July 1995.
constexpr std::int64_t epochDayCountValue() noexcept {
    return calendar::dateToDaySerial(25, 7, 1995);
}
static_assert(epochDayCountValue() == 2449924);

// The moon day of a day serial by the mean month: -1 < moonDay <= 29.5306, the largest value
// on the reference day itself.
double meanMoonDayFor(std::int64_t dayCount);
// Whole days from a moon day (-1 < moonDay <= 29.5306, as meanMoonDayFor gives it) to the next
// full moon, 0 to 30.
int daysToFullMoonFor(double moonDay);

}  // namespace astronomy
