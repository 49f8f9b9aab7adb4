// SPDX-License-Identifier: MIT
#include "tidewell/moon/moon_age.hpp"

#include "astronomy/mean_month.hpp"

namespace tidewell {

MoonFacts MeanMoon::factsOn(const ChartDate& date) const {
    const double moonDay = astronomy::meanMoonDayFor(dayCountOf(date));
    return {moonDay, astronomy::daysToFullMoonFor(moonDay)};
}

// Adding 1 keeps the step at least one day long even when the count is 0. The dereference relies
// on factsOn always filling in the count.
FullMoonStop MeanMoon::nextFullMoonAfter(const ChartDate& date) const {
    return {*factsOn(date).daysToFullMoon + 1, {}, std::nullopt};
}

const MoonModel& meanMoon() {
    static const MeanMoon model;
    return model;
}

}  // namespace tidewell
