#pragma once

// The true Moon: the instants of the real new and full moons from the series for the phases of
// the Moon, in dynamical time, brought to UT with a model of Delta T and then to the local time
// of the user's time zone as localtime() gives it.  Pure functions: nothing here draws or
// prints.  Dates are day serials (Julian Day Numbers of the proleptic Gregorian calendar),
// instants are Unix seconds (UT).

#include <cstdint>
#include <string>

namespace tidewell::true_moon {

// The years the model covers: the span of the Delta T polynomials.  Outside it the series and
// the polynomials still give numbers, but Delta T is then a guess of days.
inline constexpr int firstYear = -1999;
inline constexpr int lastYear = 3000;
bool coversYear(double year);

enum class Phase { newMoon, fullMoon };

// Julian Ephemeris Day (dynamical time) of the true new or full moon of a lunation; lunation 0
// is the one that begins with the new moon of 6 January 2000, its full moon is k = 0.5.
double phaseJde(std::int64_t lunation, Phase phase);

// Delta T = TD - UT in seconds at a decimal year: the published polynomials, but observed
// yearly values from 2005 to 2025, and after 2025 the polynomials shifted by their 2025 excess,
// the shift fading out linearly by 2100.
double deltaTSeconds(double decimalYear);

// The instant of a phase in UT, in Unix seconds (not yet rounded).
double phaseUnixSeconds(std::int64_t lunation, Phase phase);

// An instant in the user's zone, rounded to the nearest minute of local time.
struct LocalMinute {
    std::int64_t daySerial = 0;  // the local date
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    std::string zone;  // the zone's abbreviation at that instant, e.g. "CET"
};
// Uses localtime_r with the zone of TZ.  Where the C library cannot take the instant, the
// zone's standard time (the offset and name tzset gives) stands in.  In the web page the
// browser's clock gives the offset and the name.
LocalMinute localMinute(double unixSeconds);

// A new or full moon: its lunation and its local minute.
struct PhaseEvent {
    std::int64_t lunation = 0;
    double unixSeconds = 0;  // UT, to the local minute that `local` shows
    LocalMinute local;
};
PhaseEvent phaseEvent(std::int64_t lunation, Phase phase);

// The first full moon whose local date is on or after a date.
PhaseEvent fullMoonOnOrAfter(std::int64_t daySerial);
// The last new moon at or before an instant, and the first after it.
PhaseEvent newMoonAtOrBefore(double unixSeconds);
PhaseEvent newMoonAfter(double unixSeconds);

// Unix seconds of local noon on a date.
double localNoon(std::int64_t daySerial);

// The moon day of a date: the Moon's age at local noon, mapped piecewise onto the chart's
// scale, the new moon to the full moon onto 0 to 14.7653 and the full moon to the next new moon
// onto 14.7653 to 29.5306, so that the full moon's own day reads 14 or 15.
double moonDayOn(std::int64_t daySerial);
// Whole days from a date to the local date of the next full moon; 0 on the full moon's day.
int daysToFullMoonFrom(std::int64_t daySerial);

// The local time that a list line adds, e.g. " at 20:17 CET".
std::string timeText(const LocalMinute& local);

}  // namespace tidewell::true_moon
