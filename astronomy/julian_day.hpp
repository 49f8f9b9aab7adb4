// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"

// Instants as Julian Days, in UT (jdUT) or in dynamical time (jdTT), and their ties to the
// calendar's day serials; calendar/unix_time.hpp ties them to Unix seconds.
namespace astronomy {

inline constexpr double j2000JulianDay = 2451545.0;
inline constexpr double daysPerJulianCentury = 36525.0;
// The calendar's day, as a double for the fractions of days here.
inline constexpr double secondsPerDay = calendar::secondsPerDay;

// Julian centuries from J2000.0, in the time scale of the day given.
constexpr double julianCenturiesSinceJ2000(double julianDay) noexcept {
    return (julianDay - j2000JulianDay) / daysPerJulianCentury;
}

// A day serial is the Julian Day Number, which begins at noon: its day begins half a day
// earlier.
constexpr double julianDayOfDate(std::int64_t year, int month, double dayWithFraction) noexcept {
    return static_cast<double>(calendar::dateToDaySerial(0, month, year)) - 0.5 + dayWithFraction;
}

constexpr double ttOfUt(double jdUT, double deltaTSeconds) noexcept {
    return jdUT + deltaTSeconds / secondsPerDay;
}
constexpr double utOfTt(double jdTT, double deltaTSeconds) noexcept {
    return jdTT - deltaTSeconds / secondsPerDay;
}

static_assert(julianDayOfDate(2000, 1, 1.5) == j2000JulianDay);

}  // namespace astronomy
