#pragma once

#include "console/console.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Sets monthName and zodiacText for the current month and day, prints the season lines and
// draws the axis line, all in colour 3; leaves text colour 14 set.
void runMonthTable(TidewellState& state, console::Console& console);

}  // namespace tidewell
