// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace tidewell {

// The almanac's rules behind the chart's facts; nothing here draws.  Dates are the current date's
// doubles; each part is rounded to the nearest whole number, halves to even, where a day serial
// needs integers.

// 1 for 1 January, from the Gregorian day serial.
int dayOfYearFor(double year, double month, double day);
// "th", "st", "nd" or "rd", chosen by the last character of the day number's text alone, so
// day 11 gets "st".
std::string_view ordinalSuffixFor(std::string_view dayOfYearText);
std::string_view dayLengthNoteFor(int dayOfYear);
// The day-and-night notes.
inline constexpr std::string_view nightsLongerNote = "  (Nights are longer than days)";
inline constexpr std::string_view daysLongerNote = "  (Days are longer than nights)";
inline constexpr std::string_view dayEqualsNightNote = "  (Day and night are equal)";
inline constexpr std::string_view longestNightNote = "  (Longest night of the year)";
inline constexpr std::string_view longestDayNote = "  (Longest day of the year)";

// The equinoxes and solstices as the north names them, in the order of the year from March.
inline constexpr std::array<std::string_view, 4> seasonPointLabels = {
    "Vernal Equinox", "Summer Solstice", "Autumnal Equinox", "Winter Solstice"};

// "Vernal Equinox", "Summer Solstice", "Autumnal Equinox" or "Winter Solstice" on days 80, 172,
// 265 and 356; empty on every other day.
std::string_view seasonPointLabelFor(int dayOfYear);
// The Earth's tilt in degrees, -23.5 to 23.5.
double tiltFor(int dayOfYear);
// 0 for Sunday to 6 for Saturday, in the proleptic Gregorian calendar.
int weekdayNumberFor(double year, double month, double day);
std::string_view weekdayNameFor(int weekdayNumber);
// The row-16 text a moon day leaves visible (a later rule's text covers an earlier one), empty
// when no rule holds.
std::string_view moonDayMessageFor(double moonDay);
// The two dates that also show "Total eclipse of the Moon!".
bool isEclipseDate(double year, double month, double day);

// The southern hemisphere's text for a season's, a day length note's or an equinox's or
// solstice's text of the northern one ("Summer began" for "Winter began"); the same text where
// both hemispheres say the same.
std::string_view southernCounterpartOf(std::string_view northern);

// The eclipse lines of the chart.
inline constexpr std::string_view totalEclipseLine = "Total eclipse of the Moon!";
inline constexpr std::string_view partialEclipseLine = "Partial eclipse of the Moon!";
inline constexpr std::string_view penumbralEclipseLine = "Penumbral eclipse of the Moon!";

// The row-16 line of a date whose phase is known: the full-moon and new-moon warnings on the
// days of the full and the new moon, else the waxing or waning line of the moon day.
enum class PhaseDay { fullMoon, newMoon, between };

// The days of the week, 0 for Sunday to 6 for Saturday, as the calendar counts them.
enum class Weekday { sunday, monday, tuesday, wednesday, thursday, friday, saturday };
std::string_view phaseLineFor(PhaseDay day, double moonDay);

}  // namespace tidewell
