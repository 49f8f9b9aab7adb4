// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calendar/gregorian.hpp"

namespace tidewell {

// The date a chart describes: the current date's numbers, whole in normal use, though a typed
// 2.5 stays 2.5.
struct ChartDate {
    double year = 0;
    double month = 0;
    double day = 0;
    bool operator==(const ChartDate&) const = default;
};

// The texts the chart names a date by: the month's name (or, for a month that has none, such
// as a typed 2.5, the month as typed) and the year's text, the typed answer until a step
// changes the year and then the number's text with its leading blank.
struct DateTexts {
    std::string monthName;
    std::string yearText;
};

// The years a typed date may have, the range that --date names too.  The day arithmetic works
// far beyond it; the range only keeps a typed year to the dates that Tidewell sets out to show.
inline constexpr double firstTypedYear = -32768;
inline constexpr double lastTypedYear = 9999;
// Written so that a value that is no number at all is refused as well.
inline bool isTypedYear(double year) {
    return year >= firstTypedYear && year <= lastTypedYear;
}

// A leap year of the Gregorian calendar.  Only a whole year can be one, so a typed 1995.5 is
// none; a year beyond a billion counts as a billion, as in the day count.
inline bool isLeapYear(double year) {
    return year == std::floor(year) &&
           calendar::isLeapYear(static_cast<std::int64_t>(std::clamp(year, -1e9, 1e9)));
}

// The days of a month of a year.  A month that is none of 1 to 12, such as a typed 2.5, has 31.
inline double monthLengthOf(double month, double year) {
    if (month == 2) {
        return isLeapYear(year) ? 29 : 28;
    }
    const bool known = month == std::floor(month) && month >= 1 && month <= 12;
    // Every month but February is as long in every year.
    return known ? calendar::daysInMonth(1, static_cast<int>(month)) : 31;
}
inline double monthLengthOf(const ChartDate& date) {
    return monthLengthOf(date.month, date.year);
}

// The day serial of a date, each part first rounded to the nearest whole number, halves to
// even.  Parts too far out to be a date (or not a number) are held to a safe range first.
std::int64_t dayCountOf(double year, double month, double day);
inline std::int64_t dayCountOf(const ChartDate& date) {
    return dayCountOf(date.year, date.month, date.day);
}
// The Julian Date the chart shows is the same serial as the day count.
inline std::int64_t julianDateOf(double year, double month, double day) {
    return dayCountOf(year, month, day);
}

// Whether the date's parts are whole and its day is one of its month's.
bool isCalendarDate(const ChartDate& date);

// The date some days later (earlier for a negative count), as N, B, F and P step.  A calendar
// date moves by its day serial.  A typed date with a fraction has no serial to move by: its day
// moves, running over into the next month by the month's length, or back to the last day of
// the month before.
ChartDate daysLater(const ChartDate& date, int days);

}  // namespace tidewell
