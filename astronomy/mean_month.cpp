// SPDX-License-Identifier: MIT
#include "astronomy/mean_month.hpp"

#include <cmath>

namespace astronomy {
namespace {

// The moon-age constants are single-precision values used in double arithmetic; the results
// depend on their stored values.
constexpr double synodicMonthDays = 29.5306f;
constexpr double backOneMonthAndADay = -30.5306f;
constexpr double halfMonthAfterNewMoon = 14.7653f;
constexpr double fullMoonLimit = 14.7654f;
static_assert(synodicMonthDays == 29.53059959411621);
static_assert(backOneMonthAndADay == -30.53059959411621);
static_assert(halfMonthAfterNewMoon == 14.765299797058105);
static_assert(fullMoonLimit == 14.765399932861328);

}  // namespace

double meanMoonDayFor(std::int64_t dayCount) {
    const double daysSinceEpoch = static_cast<double>(dayCount - epochDayCountValue());
    const double lunations = std::floor(daysSinceEpoch / synodicMonthDays);
    // With r the days past the last whole lunation (0 <= r < P), m is r + P.  Taking off a
    // lunation and a day leaves r - 1 for every r > 0; r = 0 keeps the largest value, P.
    double m = daysSinceEpoch - lunations * synodicMonthDays + synodicMonthDays;
    if (m > synodicMonthDays) {
        m += backOneMonthAndADay;
    }
    return m;
}

int daysToFullMoonFor(double moonDay) {
    // Before the limit the count goes down to this lunation's full moon; from it on, it goes
    // on to the next lunation's.
    const double days = moonDay < fullMoonLimit
                            ? std::floor(fullMoonLimit - moonDay)
                            : std::floor(synodicMonthDays - moonDay + halfMonthAfterNewMoon);
    return static_cast<int>(days);
}

}  // namespace astronomy
