#pragma once

#include <cmath>

namespace tidewell {

// The date a chart describes: the current date's numbers, whole in normal use, though a typed
// 2.5 stays 2.5.
struct ChartDate {
    double year = 0;
    double month = 0;
    double day = 0;
    bool operator==(const ChartDate&) const = default;
};

// Every fourth year, but of the century years only every fourth.  The test is on the value, so
// a fractional year such as 1995.5 is no leap year.
inline bool isLeapYear(double year) {
    const auto divides = [year](double divisor) {
        return year / divisor == std::floor(year / divisor);
    };
    return divides(100) ? divides(400) : divides(4);
}

// The days of a month of a year.  Only the whole month numbers are known: any other month,
// such as a typed 2.5, has 31 days.
inline double monthLengthOf(double month, double year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) {
        return 30;
    }
    if (month == 2) {
        return isLeapYear(year) ? 29 : 28;
    }
    return 31;
}

}  // namespace tidewell
