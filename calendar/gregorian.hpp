// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace calendar {

// Leap years of the proleptic Gregorian calendar: every fourth year, but not every hundredth,
// yet every four hundredth.  Negative years (year 0 is 1 BC) follow the same rule.
constexpr bool isLeapYear(std::int64_t year) noexcept {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The number of days of a month, 1 to 12, of a year; 0 for a month that does not exist, so
// that no day of it is a date.
constexpr int daysInMonth(std::int64_t year, int month) noexcept {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return lengths[month - 1];
}

static_assert(isLeapYear(2000) && isLeapYear(2024) && !isLeapYear(1900) && !isLeapYear(2026));
static_assert(isLeapYear(0) && isLeapYear(-4) && !isLeapYear(-100));
static_assert(daysInMonth(2024, 2) == 29 && daysInMonth(1900, 2) == 28 &&
              daysInMonth(2026, 1) == 31 && daysInMonth(2026, 12) == 31);
static_assert(daysInMonth(2026, 0) == 0 && daysInMonth(2026, 13) == 0 &&
              daysInMonth(2026, -11) == 0 && daysInMonth(2026, -32768) == 0);

}  // namespace calendar
