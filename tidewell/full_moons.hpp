#pragma once

#include <string>

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Moves the date to the day after the next full moon; for P asks how many to print and prints
// one list line per full moon.  Returns chart, also after an answer of 0, which leaves the date
// as it was.
Screen fullMoonStep(TidewellState& state, console::Console& console);
// The printed line for the current date, e.g. "Full Moon -  15  March  1990 ".
std::string fullMoonListLine(const TidewellState& state);

}  // namespace tidewell
