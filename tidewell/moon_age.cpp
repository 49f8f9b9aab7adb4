#include "tidewell/moon_age.hpp"

#include <algorithm>
#include <cmath>

#include "astronomy/mean_month.hpp"
#include "calendar/day_serial.hpp"
#include "console/number_text.hpp"

namespace tidewell {

namespace {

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

// Derives both facts from one moon day, so the age and the days to full moon agree.
MoonFacts MeanMoon::factsOn(const ChartDate& date) const {
    const double moonDay = astronomy::meanMoonDayFor(dayCountOf(date));
    return {moonDay, astronomy::daysToFullMoonFor(moonDay)};
}

FullMoonStop MeanMoon::nextFullMoonAfter(const ChartDate& date) const {
    // With 0 days to full moon the step is still 1, so repeated steps keep moving.
    return {factsOn(date).daysToFullMoon + 1, {}, std::nullopt};
}

const MoonModel& meanMoon() {
    static const MeanMoon model;
    return model;
}

}  // namespace tidewell
