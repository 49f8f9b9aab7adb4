#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Recomputes everything for the current date and draws the whole chart; returns fullMoonStep
// while a printing run is pending, else menu.
Screen drawChart(TidewellState& state, console::Console& console);

}  // namespace tidewell
