// SPDX-License-Identifier: MIT
#pragma once

// The true Moon in the user's local time: its phases, from the astronomy, as dates and minutes
// of the time zone that the host gives, which every function is handed.  Dates are day serials
// (Julian Day Numbers of the proleptic Gregorian calendar), instants are Unix seconds (UT).

#include <cstdint>
#include <string>

#include "astronomy/moon_phases.hpp"
#include "local_time/zone.hpp"

namespace tidewell::true_moon {

using astronomy::Phase;

// An instant in the user's zone, rounded to the nearest minute of local time; the last half
// minute before a midnight stays in its day, at 23:59.
struct LocalMinute {
    std::int64_t daySerial = 0;  // the local date
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    std::string zone;  // the zone's abbreviation at that instant, e.g. "CET"
};
LocalMinute localMinute(const local_time::Zone& zone, double unixSeconds);

// A new or full moon: its lunation and its local minute.
struct PhaseEvent {
    std::int64_t lunation = 0;
    double unixSeconds = 0;  // UT, to the local minute that `local` shows
    LocalMinute local;
};
PhaseEvent phaseEvent(const local_time::Zone& zone, std::int64_t lunation, Phase phase);

// The first full moon whose local date is on or after a date.
PhaseEvent fullMoonOnOrAfter(const local_time::Zone& zone, std::int64_t daySerial);
// The last new moon at or before an instant, and the first after it.
PhaseEvent newMoonAtOrBefore(const local_time::Zone& zone, double unixSeconds);
PhaseEvent newMoonAfter(const local_time::Zone& zone, double unixSeconds);

// Unix seconds of local noon on a date (of the clocks' jump where they jumped over noon).
double localNoon(const local_time::Zone& zone, std::int64_t daySerial);

// The moon day of a date: the Moon's age at local noon, mapped piecewise onto the chart's
// scale, the new moon to the full moon onto 0 to 14.7653 and the full moon to the next new moon
// onto 14.7653 to 29.5306, so that the full moon's own day reads 14 or 15.
double moonDayOn(const local_time::Zone& zone, std::int64_t daySerial);
// Whole days from a date to the local date of the next full moon; 0 on the full moon's day.
int daysToFullMoonFrom(const local_time::Zone& zone, std::int64_t daySerial);

// The local time that a list line adds, e.g. " at 20:17 CET".
std::string timeText(const LocalMinute& local);

}  // namespace tidewell::true_moon
