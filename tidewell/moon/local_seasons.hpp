// SPDX-License-Identifier: MIT
#pragma once

// The year's real equinoxes and solstices in the user's local time, in the zone handed over.

#include <array>
#include <cstdint>
#include <span>

#include "astronomy/seasons.hpp"
#include "local_time/zone.hpp"

namespace tidewell::true_moon {

// The local dates (day serials) of a year's March equinox, June solstice, September equinox
// and December solstice, each of its instant's local minute.
std::array<std::int64_t, 4> seasonPointDates(const local_time::Zone& zone, int year);

// A season point and its local date.
struct SeasonPointDay {
    astronomy::SeasonPoint point = astronomy::SeasonPoint::marchEquinox;
    std::int64_t daySerial = 0;
};
// The last of some points (in the order of the year) whose local date is on or before a date:
// of the date's year, or of the year before for a date before the first of its year.
SeasonPointDay lastSeasonPointOnOrBefore(const local_time::Zone& zone, std::int64_t daySerial,
                                         std::span<const astronomy::SeasonPoint> points);

}  // namespace tidewell::true_moon
