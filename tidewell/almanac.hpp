#pragma once

#include "console/console.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Day of year, suffix, day/night note, equinox or solstice label, tilt and weekday: computed
// and printed in the current colour.
void calendarFacts(TidewellState& state, console::Console& console);
// The moon-day messages on row 16 and the eclipse line on row 23.
void moonDayMessages(const TidewellState& state, console::Console& console);

}  // namespace tidewell
