// SPDX-License-Identifier: MIT
#pragma once

// The month page of the true Moon: the chosen month as a calendar grid of weeks, each day with
// the Moon's lit part at local noon, the principal phases with their local times, the lunar
// eclipses, and today framed.  N and B turn to the next and the previous month.

#include "console/clock.hpp"
#include "console/console.hpp"
#include "tidewell/facts/month_facts.hpp"
#include "tidewell/moon/place.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// Today, as `now` has it, is framed when it is in the month.
void drawMonthPage(const MonthFacts& facts, View view, const console::LocalTime& now,
                   console::Console& console);

// The screen: the month of the current date, its weeks from the run's first weekday, N and B for
// the next and the previous month (a beep at the edge of the moon model's years), any other key
// back to the chart.
Screen monthPage(TidewellState& state, console::Console& console);

}  // namespace tidewell
