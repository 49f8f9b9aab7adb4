// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/facts/chart_facts.hpp"

namespace tidewell {

// The almanac's facts where the chart shows them.

// The equinox or solstice label on row 15, the day-of-year line and the tilt on row 14, in the
// current colour.
void drawCalendarFacts(const ChartFacts& facts, console::Console& console);
// The moon-day message on row 16 and the eclipse line on row 23, in the current colour.
void drawMoonDayMessages(const ChartFacts& facts, console::Console& console);

// The month table's picture: for each half selected, its season lines at rows 22 and 23 from
// column 30 and the Earth's axis line of its sign, all in colour 3; leaves text colour 14 set,
// in which the chart prints the zodiac line that follows.
void drawMonthTable(const MonthTableRow& row, console::Console& console);

}  // namespace tidewell
