// SPDX-License-Identifier: MIT
#include "tidewell/shell/year_calendar.hpp"

#include <ctime>
#include <optional>

#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/formats/icalendar.hpp"
#include "tidewell/screens/full_moons.hpp"
#include "tidewell/shell/moon_times.hpp"

namespace tidewell {

// Puts the events of two list writers inside one calendar: head, full moons, moonrises and
// moonsets, tail. The state is a copy, so stepping it from moon to moon leaves the caller's date
// alone.
std::string yearCalendarFile(TidewellState state, const ObserverPlace& place,
                             const local_time::Zone& zone, std::int64_t nowUnixSeconds) {
    const CalendarFileWriter file(
        "Tidewell: full moons, moonrise and moonset at " + calendarPlaceName(place), nowUnixSeconds,
        place);
    const FullMoonListWriter fullMoons(ListFormat::ics, nowUnixSeconds, state.moon.get().name());
    const MoonTimesWriter moonTimes(MoonTimesFormat::ics, place,
                                    static_cast<std::time_t>(nowUnixSeconds));
    const std::int64_t firstDay = dayCountOf(state.date);
    // Both bounds are fixed before the loop below moves the state's date. The end day is itself
    // left out: from day 1000 the file covers 1000 to 1364.
    const std::int64_t endDay = firstDay + yearCalendarDays;
    std::string out;
    file.appendHead(out);
    for (std::optional<FullMoonStop> stop = nextFullMoonWithinModel(state);
         stop && dayCountOf(state.date) + stop->daysAhead < endDay;
         stop = nextFullMoonWithinModel(state)) {
        // The state must stand on the full moon's day before it is listed, and the next search
        // starts from there.
        moveDays(state, stop->daysAhead);
        fullMoons.appendFullMoon(out, listedFullMoon(state, *stop), false);
    }
    SkyDays days(place, zone, TwilightSearch::none);
    for (std::int64_t daySerial = firstDay; daySerial < endDay; ++daySerial) {
        // A day without an answer is skipped, and the days after it are still tried.
        if (const std::optional<SkyDay> day = days.dayOf(daySerial)) {
            moonTimes.appendDay(out, daySerial, *day, false);
        }
    }
    file.appendTail(out);
    return out;
}

}  // namespace tidewell
