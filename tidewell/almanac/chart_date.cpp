// SPDX-License-Identifier: MIT
#include "tidewell/almanac/chart_date.hpp"

#include "calendar/day_serial.hpp"
#include "console/number_text.hpp"

namespace tidewell {
namespace {

// No date part beyond this magnitude is a date; holding parts to it keeps the serial arithmetic
// far inside its range.
constexpr double largestDatePart = 1e9;

std::int64_t wholeDatePart(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int64_t>(
        console::roundHalfEven(std::clamp(value, -largestDatePart, largestDatePart)));
}

bool isWhole(double value) {
    return value == std::floor(value);
}

ChartDate nextMonthOf(ChartDate date) {
    date.month += 1;
    if (date.month > 12) {
        date.month = 1;
        date.year += 1;
    }
    return date;
}

ChartDate monthBefore(ChartDate date) {
    date.month -= 1;
    if (date.month < 1) {
        date.month = 12;
        date.year -= 1;
    }
    return date;
}

ChartDate serialDaysLater(const ChartDate& date, int days) {
    const std::int64_t serial = calendar::dateToDaySerial(static_cast<std::int64_t>(date.day),
                                                          static_cast<std::int64_t>(date.month),
                                                          static_cast<std::int64_t>(date.year)) +
                                days;
    const calendar::CalendarDate moved = calendar::dateOfDaySerial(serial);
    return {static_cast<double>(moved.year), static_cast<double>(moved.month),
            static_cast<double>(moved.day)};
}

ChartDate typedDaysLater(ChartDate date, int days) {
    if (days >= 0) {
        date.day += days;
        while (date.day > monthLengthOf(date)) {
            const double length = monthLengthOf(date);
            date = nextMonthOf(date);
            date.day -= length;
        }
        return date;
    }
    for (int step = 0; step > days; --step) {
        date.day -= 1;
        if (date.day < 1) {
            date = monthBefore(date);
            date.day = monthLengthOf(date);
        }
    }
    return date;
}

}  // namespace

std::int64_t dayCountOf(double year, double month, double day) {
    return calendar::dateToDaySerial(wholeDatePart(day), wholeDatePart(month), wholeDatePart(year));
}

bool isCalendarDate(const ChartDate& date) {
    // Far beyond any year of the program the serial would no longer be exact.
    constexpr double largestYear = 1e9;
    return isWhole(date.year) && isWhole(date.month) && isWhole(date.day) &&
           std::abs(date.year) <= largestYear && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= monthLengthOf(date);
}

ChartDate daysLater(const ChartDate& date, int days) {
    // A step forward by the months' lengths lands where the serial does for a calendar date
    // too.  A short one, as every step of a full-moon list, costs a month end or two that way,
    // and neither the date's checks nor the serial's divisions.
    constexpr int shortStepDays = 62;
    if (days >= 0 && days <= shortStepDays) {
        return typedDaysLater(date, days);
    }
    return isCalendarDate(date) ? serialDaysLater(date, days) : typedDaysLater(date, days);
}

}  // namespace tidewell
