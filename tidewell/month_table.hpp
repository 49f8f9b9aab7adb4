#pragma once

#include <functional>
#include <string_view>

#include "console/console.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Sets monthName and zodiacText for the current month and day, prints the season lines and
// draws the axis line, all in colour 3; leaves text colour 14 set.
void runMonthTable(TidewellState& state, console::Console& console);
// Sets monthName and zodiacText as runMonthTable does, without drawing.
void lookUpMonthTable(TidewellState& state);

// The month table as the routines that change the date run it: drawing on a console, or only
// looking the month up where nothing is drawn.
using MonthTableRun = std::function<void(TidewellState&)>;
MonthTableRun drawingMonthTable(console::Console& console);
// The name of a month 1 to 12 ("January"); empty for any other number.
std::string_view monthNameOf(int month);

}  // namespace tidewell
