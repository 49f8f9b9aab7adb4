// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "calendar/day_serial.hpp"

namespace calendar {

// Instants are Unix seconds of UT; days are day serials (Julian Day Numbers).  The one place
// where the two meet.
inline constexpr std::int64_t secondsPerDay = 86'400;
// The day serial of 1 January 1970, on which Unix time begins.
inline constexpr std::int64_t unixEpochDaySerial = dateToDaySerial(1, 1, 1970);
// The Julian Date of that day's midnight: Julian Dates begin at noon.
inline constexpr double unixEpochJulianDate = static_cast<double>(unixEpochDaySerial) - 0.5;

// The instant at which a day begins, in UT.
constexpr std::int64_t unixSecondsOfDaySerial(std::int64_t daySerial) noexcept {
    return (daySerial - unixEpochDaySerial) * secondsPerDay;
}

// The day an instant falls on, in UT.
constexpr std::int64_t daySerialOfUnixSeconds(std::int64_t unixSeconds) noexcept {
    return detail::floorDiv(unixSeconds, secondsPerDay) + unixEpochDaySerial;
}

// The seconds since the start of the instant's day, 0 to 86399.
constexpr std::int64_t secondOfDay(std::int64_t unixSeconds) noexcept {
    return unixSeconds - unixSecondsOfDaySerial(daySerialOfUnixSeconds(unixSeconds));
}

// The Julian Date of an instant, and back.
constexpr double julianDateOfUnixSeconds(double unixSeconds) noexcept {
    return unixSeconds / static_cast<double>(secondsPerDay) + unixEpochJulianDate;
}
constexpr double unixSecondsOfJulianDate(double julianDate) noexcept {
    return (julianDate - unixEpochJulianDate) * static_cast<double>(secondsPerDay);
}

static_assert(unixEpochDaySerial == 2440588);
static_assert(daySerialOfUnixSeconds(-1) == unixEpochDaySerial - 1);
static_assert(secondOfDay(-1) == secondsPerDay - 1);

}  // namespace calendar
