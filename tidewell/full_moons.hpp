#pragma once

#include <functional>
#include <string>

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Moves the date to the day after the next full moon; for P asks how many to print and prints
// one list line per full moon.  Returns chart, also after an answer of 0, which leaves the date
// as it was.
Screen fullMoonStep(TidewellState& state, console::Console& console);
// Sends one line to the printer; false when the device failed.
using PrintLine = std::function<bool(const std::string&)>;

// The lines that P answered with `count` prints from the chart of the state's date, computed as
// the printing run computes them but without drawing a chart; `count` may go beyond the 16-bit
// answers of the question.  Leaves the date of the last line.  false when the printer failed.
bool printFullMoonList(TidewellState& state, int count, const PrintLine& printLine);
// The printed line for the current date, e.g. "Full Moon -  15  March  1990 ".
std::string fullMoonListLine(const TidewellState& state);

}  // namespace tidewell
