// SPDX-License-Identifier: MIT
#include "tidewell/moon/true_moon_model.hpp"

#include <cmath>
#include <cstdint>

#include "astronomy/delta_t.hpp"
#include "astronomy/moon_phases.hpp"
#include "calendar/unix_time.hpp"
#include "local_time/local_day.hpp"
#include "tidewell/almanac/almanac.hpp"
#include "tidewell/moon/local_eclipses.hpp"
#include "tidewell/moon/local_moon.hpp"
#include "tidewell/moon/moon_age.hpp"

namespace tidewell {

// The moon day is given for any date, but the count is left out once the full moon it leads to
// falls after the last covered year. Late dates of that year can therefore have a moon day and no
// count.
MoonFacts TrueMoon::factsOn(const ChartDate& date) const {
    const std::int64_t day = dayCountOf(date);
    const int daysToFullMoon = true_moon::daysToFullMoonFrom(zone_, day);
    // The lists, F and P know no full moon after the last year: neither does the count.
    const bool counted =
        calendar::dateOfDaySerial(day + daysToFullMoon).year <= astronomy::lastCoveredYear;
    return {true_moon::moonDayOn(zone_, day),
            counted ? std::optional<int>(daysToFullMoon) : std::nullopt};
}

FullMoonInstant instantOf(const true_moon::PhaseEvent& event, astronomy::Phase phase) {
    // Rounds to the nearest minute: 89 seconds become 60, and 90 become 120.
    const std::int64_t utcMinute = std::llround(event.unixSeconds / 60) * 60;
    // Reads the local date and time as if they were UTC, so that subtracting the true UTC minute
    // leaves the zone's offset: 10:00 local at 00:00 UTC gives 36000 seconds. Both must describe
    // the same minute, or the offset is wrong by the difference.
    const std::int64_t localMinute = calendar::unixSecondsOfDaySerial(event.local.daySerial) +
                                     event.local.hour * 3600 + event.local.minute * 60;
    return {utcMinute, static_cast<std::int32_t>(localMinute - utcMinute),
            std::llround(astronomy::phaseUnixSeconds(event.lunation, phase))};
}

FullMoonStop TrueMoon::nextFullMoonAfter(const ChartDate& date) const {
    const std::int64_t day = dayCountOf(date);
    // Starting a day later passes over a full moon on the date itself, so repeated steps move on
    // instead of staying at the same one.
    const true_moon::PhaseEvent fullMoon = true_moon::fullMoonOnOrAfter(zone_, day + 1);
    FullMoonStop stop{static_cast<int>(fullMoon.local.daySerial - day),
                      true_moon::timeText(fullMoon.local),
                      instantOf(fullMoon, astronomy::Phase::fullMoon)};
    // A list line of a full moon with an eclipse ends with its kind.
    if (const std::optional<astronomy::LunarEclipse> eclipse =
            astronomy::lunarEclipseOfLunation(fullMoon.lunation)) {
        // The instant was filled in just above, so it can be dereferenced without a test.
        stop.instant->eclipse = eclipseKindName(eclipse->kind);
        stop.lineEnding.append("  ").append(stop.instant->eclipse).append(" eclipse");
    }
    return stop;
}

std::string_view TrueMoon::phaseMessageOn(const ChartDate& date, double moonDay) const {
    const std::int64_t day = dayCountOf(date);
    // This must come first: a date the zone skipped has no local day that a phase could fall on.
    if (!local_time::localDayOf(zone_, day)) {
        return skippedDateLine;
    }
    // The search may return a later full moon, hence the comparison of days. A full moon is tested
    // before a new moon.
    if (true_moon::fullMoonOnOrAfter(zone_, day).local.daySerial == day) {
        return phaseLineFor(PhaseDay::fullMoon, moonDay);
    }
    // The first new moon after the local noon of the day before.
    const double noon = true_moon::localNoon(zone_, day);
    // Starting at the noon before catches a new moon in the first hours of this day, which a
    // search from today's noon would miss. One found between that noon and midnight belongs to
    // yesterday and gives the line for the days between; the next is a month away, so none is
    // overlooked.
    const std::int64_t newMoonDay = true_moon::newMoonAfter(zone_, noon - 86400).local.daySerial;
    return phaseLineFor(newMoonDay == day ? PhaseDay::newMoon : PhaseDay::between, moonDay);
}

std::string_view TrueMoon::eclipseLineOn(const ChartDate& date) const {
    const std::optional<astronomy::LunarEclipse> eclipse =
        true_moon::lunarEclipseOnLocalDate(zone_, dayCountOf(date));
    if (!eclipse) {
        return {};
    }
    switch (eclipse->kind) {
        case astronomy::EclipseKind::total:
            return totalEclipseLine;
        case astronomy::EclipseKind::partial:
            return partialEclipseLine;
        case astronomy::EclipseKind::penumbral:
            // The penumbral case leaves the switch for the final return, so every path returns a
            // line even without a default.
            break;
    }
    return penumbralEclipseLine;
}

// The views are of string literals, so callers such as nextFullMoonAfter may keep them.
std::string_view eclipseKindName(astronomy::EclipseKind kind) {
    switch (kind) {
        case astronomy::EclipseKind::total:
            return "total";
        case astronomy::EclipseKind::partial:
            return "partial";
        case astronomy::EclipseKind::penumbral:
            break;
    }
    return "penumbral";
}

std::optional<CoveredYears> TrueMoon::coveredYears() const {
    return CoveredYears{astronomy::firstCoveredYear, astronomy::lastCoveredYear};
}

}  // namespace tidewell
