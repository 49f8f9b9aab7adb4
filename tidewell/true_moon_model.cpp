/*
 * Answers the moon model's questions from the computed phases of the true Moon. Chart dates become
 * day counts, the phase functions work on those, and the results go back as days ahead, a time
 * text and an instant. The model keeps no state of its own between calls.
 */
#include "tidewell/true_moon_model.hpp"

#include <cmath>
#include <cstdint>

#include "astronomy/delta_t.hpp"
#include "astronomy/moon_phases.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/local_moon.hpp"
#include "tidewell/moon_age.hpp"

namespace tidewell {

MoonFacts TrueMoon::factsOn(const ChartDate& date) const {
    const std::int64_t day = dayCountOf(date);
    return {true_moon::moonDayOn(day), true_moon::daysToFullMoonFrom(day)};
}

namespace {

// The full moon's minute in UTC, the offset of the local time that the list line shows, and
// the instant to the second.
FullMoonInstant instantOf(const true_moon::PhaseEvent& fullMoon) {
    const std::int64_t utcMinute = std::llround(fullMoon.unixSeconds / 60) * 60;
    // The local clock reading is counted as if it were UTC, so subtracting the UTC minute leaves
    // the offset: 14:00 local against 12:00 UTC gives 7200 seconds.
    const std::int64_t localMinute = calendar::unixSecondsOfDaySerial(fullMoon.local.daySerial) +
                                     fullMoon.local.hour * 3600 + fullMoon.local.minute * 60;
    return {
        utcMinute, static_cast<std::int32_t>(localMinute - utcMinute),
        std::llround(astronomy::phaseUnixSeconds(fullMoon.lunation, astronomy::Phase::fullMoon))};
}

}  // namespace

FullMoonStop TrueMoon::nextFullMoonAfter(const ChartDate& date) const {
    const std::int64_t day = dayCountOf(date);
    // Searching from the following day keeps a full moon on the chart's own date from being found
    // again, so repeated steps move on.
    const true_moon::PhaseEvent fullMoon = true_moon::fullMoonOnOrAfter(day + 1);
    return {static_cast<int>(fullMoon.local.daySerial - day), true_moon::timeText(fullMoon.local),
            instantOf(fullMoon)};
}

std::optional<CoveredYears> TrueMoon::coveredYears() const {
    return CoveredYears{astronomy::firstCoveredYear, astronomy::lastCoveredYear};
}

// Built at the first call and kept until the program ends, so callers may hold the reference.
const MoonModel& trueMoon() {
    static const TrueMoon model;
    return model;
}

}  // namespace tidewell
