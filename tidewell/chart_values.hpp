#pragma once

#include <string>
#include <string_view>

#include "tidewell/chart_facts.hpp"
#include "tidewell/chart_tables.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// The texts and boxes that the chart makes of its facts.

// The box that frames the phase strip picture of a moon day.
PixelBox highlightBoxFor(double moonDay);

// The row-15 line with the moon day, its number shown in a field of this form.
inline constexpr std::string_view moonDayFormat = "##.####";
std::string moonDayLine(double moonDay);

// The enlarged line at the foot of the chart, "Julian Date =  2448966".
std::string julianDateLine(const ChartFacts& facts);

// The title line: weekday, day, month name and year as the chart shows them.  The month name
// and the year are the current date's texts, so a typed month of 2.5 shows as typed.
std::string titleLine(const ChartFacts& facts, const TidewellState& state);

}  // namespace tidewell
