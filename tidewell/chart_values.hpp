#pragma once

#include <string>

#include "tidewell/chart_tables.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// The values every chart drawing derives from the current date before it draws: dayCount,
// daysSinceEpoch, moonDay, julianDate, julianText and daysToFullMoon.
void computeChartValues(TidewellState& state);

// Whether the chart shows the Julian Date for a year.
bool showsJulianDate(double year);

// The box that frames the phase strip picture of a moon day.
PixelBox highlightBoxFor(double moonDay);

// The row-15 line with the moon day.
std::string moonDayLine(double moonDay);

// The title line: weekday, day, month name and year as the chart shows them.
std::string titleLine(const TidewellState& state);

}  // namespace tidewell
