// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// F: moves the date to the next full moon's stop; returns chart.
Screen nextFullMoon(TidewellState& state, console::Console& console);
// P: asks how many full moons to print unless a printing run is going on, then moves as F does
// and prints the list line of the new date.  Returns chart, also after an answer of 0, which
// leaves the date as it was.
Screen printFullMoons(TidewellState& state, console::Console& console);

// The next full moon's stop where it lies in the years the run's moon model covers; nullopt
// at the model's edge, where F and P stop.
std::optional<FullMoonStop> nextFullMoonWithinModel(const TidewellState& state);
// Whether the date some days on (back for a negative count) lies in the years the run's moon
// model covers, so that N and B may step there.
bool modelCoversDaysLater(const TidewellState& state, int days);
// What P prints where the list reaches the edge of the model's years, "The true Moon ends with
// the year 3000".
std::string modelEndLine(const MoonModel& moon);

// The steps of the list, apart from any chart: the current date moved to the stop that the
// run's moon model gives for it, with the month's name and length for the new date.  Returns
// the stop.
FullMoonStop moveToNextFullMoon(TidewellState& state);
// The list's entry for the current date, which the stop reached, for a list written in a
// format; without its printed line.
ListedFullMoon listedFullMoon(const TidewellState& state, const FullMoonStop& stop);
// The printed line for the current date, e.g. "Full Moon -  15  March  1990 ", and the stop's
// ending.
std::string fullMoonListLine(const TidewellState& state, const FullMoonStop& stop = {});
// The same line, without its line end, appended to `out`: the list of a million lines goes
// straight into its output block.
void appendFullMoonListLine(std::string& out, const TidewellState& state, const FullMoonStop& stop);

// Sends one line to the printer; false when the device failed.
using PrintLine = std::function<bool(const std::string&)>;
// The lines that P answered with `count` prints from the state's date, without drawing a
// chart; `count` may go beyond the 16-bit answers of the question.  Leaves the date of the last
// line.  false when the printer failed.
bool printFullMoonList(TidewellState& state, int count, const PrintLine& printLine);

}  // namespace tidewell
