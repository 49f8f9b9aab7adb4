#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Resets the date, draws the title page and asks for year, month and day (or takes the
// computer's date); returns chart, or exitSequence when Q is answered.
Screen dateEntry(TidewellState& state, console::Console& console);
// monthLength and leapFlag for the current month and year.
void daysInMonthStep(TidewellState& state);

}  // namespace tidewell
