// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// The whole chart of the facts, from a cleared page, in the order that decides what covers
// what; the moon icon goes on the orbit.
void drawChartOf(const ChartFacts& facts, const MoonIcon& moonIcon, console::Console& console);
// The chart screen: the facts of the current date with the run's moon, drawn; returns
// printFullMoons while a printing run is pending, else menu.
Screen drawChart(TidewellState& state, console::Console& console);

}  // namespace tidewell
