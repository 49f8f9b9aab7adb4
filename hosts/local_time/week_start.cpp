// SPDX-License-Identifier: MIT
#include "hosts/local_time/week_start.hpp"

#include "calendar/day_serial.hpp"

namespace hosts {

namespace {

// Turns a locale's week-start date and the weekday counted from it into a weekday number, with
// Monday for senseless input.
constexpr int monday = 1;

}  // namespace

int firstWeekdayFromLocaleData(long weekStartDate, int firstWeekdayFromIt) {
    const long year = weekStartDate / 10000;
    const int month = static_cast<int>(weekStartDate / 100 % 100);
    const int day = static_cast<int>(weekStartDate % 100);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || firstWeekdayFromIt < 1 ||
        firstWeekdayFromIt > 7) {
        return monday;
    }
    const int startWeekday = calendar::weekdayOfSerial(calendar::dateToDaySerial(day, month, year));
    // From 19971130, a Sunday (0), and 2: (0 + 2 - 1) % 7 is 1, Monday.
    return (startWeekday + firstWeekdayFromIt - 1) % 7;
}

}  // namespace hosts
