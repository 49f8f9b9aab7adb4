#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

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

}  // namespace tidewell
