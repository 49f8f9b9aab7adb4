// SPDX-License-Identifier: MIT
#pragma once

// The calendar file of a year at a place, which the web page's "Save as calendar" gives: the
// full moons with their eclipses as --full-moons --format ics writes them, and the moonrises
// and moonsets as --moon-times --format ics writes them, in one calendar named after the place.

#include <cstdint>
#include <string>

#include "local_time/zone.hpp"
#include "tidewell/moon/place.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// The days the file covers from the state's date on.
inline constexpr int yearCalendarDays = 365;

// The file for the days from the state's date on, as far as its moon model reaches; `now` is
// stamped on its events.
std::string yearCalendarFile(TidewellState state, const ObserverPlace& place,
                             const local_time::Zone& zone, std::int64_t nowUnixSeconds);

}  // namespace tidewell
