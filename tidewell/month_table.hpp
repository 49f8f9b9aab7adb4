#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/console.hpp"

namespace tidewell {

// One half of a month in the table: the sign that rules it, the two season lines and the axis
// line through the Earth's centre (412,262) on the chart, drawn from the first point to the
// second.
struct MonthHalf {
    std::string_view zodiacText;
    std::string_view seasonBegan;  // "Winter began", 12 characters
    std::string_view seasonDate;   // "22 December ", 12 characters
    int axisFromXPx = 0;
    int axisFromYPx = 0;
    int axisToXPx = 0;
    int axisToYPx = 0;
};

// What the month table gives for a month and day.  A day selects the half before its month's
// boundary day or the one from it on; a fractional day just before the boundary selects both,
// the second last.  A month that is none of 1 to 12 finds nothing.
struct MonthTableRow {
    std::string_view monthName;  // "January"; empty for no month
    std::array<MonthHalf, 2> halves{};
    std::size_t halfCount = 0;

    std::span<const MonthHalf> selectedHalves() const { return {halves.data(), halfCount}; }
    // The text of the last half selected; empty for no month.
    std::string_view zodiacText() const;
};

MonthTableRow lookUpMonthTable(double month, double day);
// The month's name alone, as lookUpMonthTable finds it: for the steps that need no more.
std::string_view monthNameInTable(double month);

// The table's picture: for each half selected, its season lines at rows 22 and 23 from column
// 30 and its axis line, all in colour 3; leaves text colour 14 set, in which the chart prints
// the zodiac line that follows.
void drawMonthTable(const MonthTableRow& row, console::Console& console);

// The name of a month 1 to 12 ("January"); empty for any other number.
std::string_view monthNameOf(int month);

}  // namespace tidewell
