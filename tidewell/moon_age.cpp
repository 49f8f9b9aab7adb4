#include "tidewell/moon_age.hpp"

#include <algorithm>
#include <cmath>

#include "console/number_text.hpp"

namespace tidewell {

namespace {

// The moon-age constants are single-precision values used in double arithmetic; the results
// depend on their stored values.
constexpr double synodicMonthDays = 29.5306f;
constexpr double backOneMonthAndADay = -30.5306f;
constexpr double nearlyFourteen = 13.999f;
constexpr double halfMonthAfterNewMoon = 14.7653f;
constexpr double fullMoonLimit = 14.7654f;
static_assert(synodicMonthDays == 29.53059959411621);
static_assert(backOneMonthAndADay == -30.53059959411621);
static_assert(nearlyFourteen == 13.99899959564209);
static_assert(halfMonthAfterNewMoon == 14.765299797058105);
static_assert(fullMoonLimit == 14.765399932861328);

// No date part beyond this magnitude is a date; holding parts to it keeps the serial arithmetic
// far inside its range.
constexpr double largestDatePart = 1e9;

std::int64_t wholeDatePart(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int64_t>(
        console::roundHalfEven(std::clamp(value, -largestDatePart, largestDatePart)));
}

}  // namespace

std::int64_t dayCountOf(double year, double month, double day) {
    return calendar::dateToDaySerial(wholeDatePart(day), wholeDatePart(month), wholeDatePart(year));
}

void moonAgeStep(TidewellState& state) {
    state.dayCount = dayCountOf(state.year, state.month, state.day);
    state.daysSinceEpoch = static_cast<double>(state.dayCount - state.epochDayCount);
    const double lunations = std::floor(state.daysSinceEpoch / synodicMonthDays);
    // With r the days past the last whole lunation (0 <= r < P), m is r + P.  Taking off a
    // lunation and a day leaves r - 1 for every r > 0; r = 0 keeps the largest value, P.
    double m = state.daysSinceEpoch - lunations * synodicMonthDays + synodicMonthDays;
    if (m > synodicMonthDays) {
        m += backOneMonthAndADay;
    }
    state.moonDay = m;
}

std::int16_t daysToFullMoonFor(double moonDay) {
    // Later rules overwrite earlier ones: past the full moon counts on to the next one, before
    // it counts down to this one.
    double days = 0;
    if (moonDay > nearlyFourteen) {
        days = std::floor(synodicMonthDays - moonDay + halfMonthAfterNewMoon);
    }
    if (moonDay < fullMoonLimit) {
        days = std::floor(fullMoonLimit - moonDay);
    }
    return static_cast<std::int16_t>(days);
}

}  // namespace tidewell
