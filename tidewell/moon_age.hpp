#pragma once

#include <cstdint>

#include "calendar/day_serial.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// The day count of the reference date 25 July 1995, on which the moon day is at its largest.
// Date entry stores it in epochDayCount each time it starts.
constexpr std::int64_t epochDayCountValue() noexcept {
    return calendar::dateToDaySerial(25, 7, 1995);
}
static_assert(epochDayCountValue() == 2449924);

// The day serial of a date, each part first rounded to the nearest whole number, halves to
// even.  Parts too far out to be a date (or not a number) are held to a safe range first.
std::int64_t dayCountOf(double year, double month, double day);
// The Julian Date the chart shows is the same serial as the day count.
inline std::int64_t julianDateOf(double year, double month, double day) {
    return dayCountOf(year, month, day);
}
// dayCount, daysSinceEpoch and moonDay for the current date.
void moonAgeStep(TidewellState& state);
// Whole days from a moon day (-1 < moonDay <= 29.5306, as moonAgeStep gives it) to the next
// full moon, 0 to 30.
std::int16_t daysToFullMoonFor(double moonDay);

}  // namespace tidewell
