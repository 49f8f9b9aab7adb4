// SPDX-License-Identifier: MIT
#include "tidewell/moon/local_eclipses.hpp"

#include "astronomy/delta_t.hpp"
#include "astronomy/julian_day.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace tidewell::true_moon {

double greatestEclipseUnix(const astronomy::LunarEclipse& eclipse) {
    const double deltaT =
        astronomy::deltaTSeconds(astronomy::decimalYearOfJulianDate(eclipse.greatestJdTT));
    return calendar::unixSecondsOfJulianDate(astronomy::utOfTt(eclipse.greatestJdTT, deltaT));
}

std::optional<astronomy::LunarEclipse> lunarEclipseOnLocalDate(const local_time::Zone& zone,
                                                               std::int64_t daySerial) {
    // Greatest eclipse comes within hours of the full moon: that of the full moon on or after
    // the day before, or of the one after it.
    const std::int64_t lunation = fullMoonOnOrAfter(zone, daySerial - 1).lunation;
    for (const std::int64_t candidate : {lunation, lunation + 1}) {
        const std::optional<astronomy::LunarEclipse> eclipse =
            astronomy::lunarEclipseOfLunation(candidate);
        if (eclipse && localMinute(zone, greatestEclipseUnix(*eclipse)).daySerial == daySerial) {
            return eclipse;
        }
    }
    return std::nullopt;
}

}  // namespace tidewell::true_moon
