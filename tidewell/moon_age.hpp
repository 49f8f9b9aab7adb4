#pragma once

#include <cstdint>

#include "calendar/day_serial.hpp"
#include "tidewell/chart_date.hpp"
#include "tidewell/moon_model.hpp"

namespace tidewell {

// The day count of the reference date 25 July 1995, on which the moon day is at its largest.
constexpr std::int64_t epochDayCountValue() noexcept {
    return calendar::dateToDaySerial(25, 7, 1995);
}
static_assert(epochDayCountValue() == 2449924);

// The day serial of a date, each part first rounded to the nearest whole number, halves to
// even.  Parts too far out to be a date (or not a number) are held to a safe range first.
std::int64_t dayCountOf(double year, double month, double day);
inline std::int64_t dayCountOf(const ChartDate& date) {
    return dayCountOf(date.year, date.month, date.day);
}
// The Julian Date the chart shows is the same serial as the day count.
inline std::int64_t julianDateOf(double year, double month, double day) {
    return dayCountOf(year, month, day);
}
// The moon day of a day count by the mean month: -1 < moonDay <= 29.5306, the largest value on
// the reference day itself.
double meanMoonDayFor(std::int64_t dayCount);
// Whole days from a moon day (-1 < moonDay <= 29.5306, as meanMoonDayFor gives it) to the next
// full moon, 0 to 30.
int daysToFullMoonFor(double moonDay);

// The moon of the mean month: every lunation lasts 29.5306 days, counted from the reference
// date.  F and P move to the day after the one that daysToFullMoon counts to.
class MeanMoon final : public MoonModel {
  public:
    MoonFacts factsOn(const ChartDate& date) const override;
    FullMoonStop nextFullMoonAfter(const ChartDate& date) const override;
};

// The model a run takes when none is chosen.
const MoonModel& meanMoon();

}  // namespace tidewell
