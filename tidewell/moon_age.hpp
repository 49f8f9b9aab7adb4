#pragma once

#include <cstdint>

#include "tidewell/chart_date.hpp"
#include "tidewell/moon_model.hpp"

namespace tidewell {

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

// The moon of the mean month: every lunation lasts 29.5306 days, counted from the reference
// date.  F and P move to the day after the one that daysToFullMoon counts to.
class MeanMoon final : public MoonModel {
  public:
    MoonFacts factsOn(const ChartDate& date) const override;
    FullMoonStop nextFullMoonAfter(const ChartDate& date) const override;
    std::string_view name() const override { return "mean month"; }
};

// The model a run takes when none is chosen.
const MoonModel& meanMoon();

}  // namespace tidewell
