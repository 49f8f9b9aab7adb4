#pragma once

// FIXME: the moon-day rule written out again, for tidewell_printer_binary_test alone; the other
// tests take their moon days from dates whose values are known and from the day-by-day
// continuity of the moon day.  It goes when that test no longer asks for it.

#include <cmath>
#include <cstdint>

#include "tidewell_dates.hpp"

namespace tidewell_test {

// The moon day of a date: its age against 25 July 1995 in lunations of 29.5306 days (held in
// single precision), one day less than the remainder, the reference day itself the longest.
inline double referenceMoonDay(const CivilDate& date) {
    constexpr double lunation = 29.53059959411621;
    constexpr double backOne = -30.53059959411621;
    const double sinceReference = static_cast<double>(julianDayNumber(date) - 2449924);
    double moonDay = sinceReference - std::floor(sinceReference / lunation) * lunation + lunation;
    if (moonDay > lunation) {
        moonDay += backOne;
    }
    return moonDay;
}

inline int referenceDaysToFullMoon(const CivilDate& date) {
    const double moonDay = referenceMoonDay(date);
    int days = 0;
    if (moonDay > 13.99899959564209) {
        days = static_cast<int>(std::floor(29.53059959411621 - moonDay + 14.765299797058105));
    }
    if (moonDay < 14.765399932861328) {
        days = static_cast<int>(std::floor(14.765399932861328 - moonDay));
    }
    return days;
}

// Where one F (or one line of a printed list) takes the date: a day past the full moon.
inline CivilDate afterNextFullMoon(const CivilDate& date) {
    return addDays(date, referenceDaysToFullMoon(date) + 1);
}

}  // namespace tidewell_test
