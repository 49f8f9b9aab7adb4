// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "tidewell/facts/chart_facts.hpp"

namespace tidewell {

// The texts that the chart makes of its facts.

// The row-15 line with the moon day, its number shown in a field of this form.
inline constexpr std::string_view moonDayFormat = "##.####";
std::string moonDayLine(double moonDay);

// The enlarged line at the foot of the chart, "Julian Date =  2448966".
std::string julianDateLine(const ChartFacts& facts);

// The title line: weekday, day, month name and year as the chart shows them.  The month name
// and the year are the date's texts, so a typed month of 2.5 shows as typed.
std::string titleLine(const ChartFacts& facts);

// The texts of row 14 as the chart shows them: the day of the year with its suffix and the days
// left, " 344th day, 22 left.", and the tilt, "-20.3 degrees tilt".
std::string dayOfYearLine(const ChartFacts& facts);
std::string tiltLine(double tilt);
// The rest of the day-of-year line after the number's digits, from its suffix on.
std::string afterDayOfYear(const ChartFacts& facts);
// What stands for a full moon or an eclipse after the last year of a moon model: "none before
// the end of 3000".
std::string noneBeforeTheEndOf(int lastYear);
// The field the tilt's number is shown in, and the words after it.
inline constexpr std::string_view tiltFormat = "###.#";
inline constexpr std::string_view tiltWords = "degrees tilt";

}  // namespace tidewell
