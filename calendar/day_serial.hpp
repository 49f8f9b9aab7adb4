// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace calendar {

namespace detail {

// Division rounding toward minus infinity, for a positive divisor.
constexpr std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) noexcept {
    return (value >= 0 ? value : value - (divisor - 1)) / divisor;
}

}  // namespace detail

// The Julian Day Number of a date in the proleptic Gregorian calendar, for any year (year 0 is
// 1 BC).  Day 0 is the day before the 1st of the month.  Months 1-12 are expected; other months
// give some number without fault.  No intermediate value overflows for arguments of magnitude up
// to 10^12.
//
// The year is counted from 1 March, so that the leap day is the last day of the counted year,
// and split into 400-year eras of 146097 days each, all alike.
constexpr std::int64_t dateToDaySerial(std::int64_t day, std::int64_t month,
                                       std::int64_t year) noexcept {
    // January and February belong to the counted year that began the March before.
    const std::int64_t marchYear = month <= 2 ? year - 1 : year;
    const std::int64_t era = detail::floorDiv(marchYear, 400);
    // 0 to 399.
    const std::int64_t yearOfEra = marchYear - era * 400;
    // 0 for March to 11 for February.
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // -1 (day 0 of March) to 365 (29 February) for days 0 to 31: the days before the month's
    // 1st, which run 0, 31, 61, 92, 122, 153, 184, 214, 245, 275, 306, 337, plus day - 1.
    const std::int64_t dayOfMarchYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    // -1 to 146096: 365 days for each whole counted year before this one, plus their leap
    // days (one every fourth year, none every hundredth; the 400th year's is the era's last
    // day), then the day within the counted year.
    const std::int64_t dayOfEra =
        yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfMarchYear;
    // 1721120 is the Julian Day Number of 1 March of year 0, the first day of era 0.
    return era * 146097 + dayOfEra + 1721120;
}

// A date of the proleptic Gregorian calendar, as dateOfDaySerial gives it.
struct CalendarDate {
    std::int64_t year = 0;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

// The date of a day serial: the inverse of dateToDaySerial for the dates that exist.
constexpr CalendarDate dateOfDaySerial(std::int64_t serial) noexcept {
    // Days since 1 March of year 0, in eras of 400 counted years, as dateToDaySerial counts.
    const std::int64_t fromEraZero = serial - 1721120;
    const std::int64_t era = detail::floorDiv(fromEraZero, 146097);
    const std::int64_t dayOfEra = fromEraZero - era * 146097;  // 0 to 146096
    // Each counted year has 365 days, less the leap days not yet had: one for every fourth
    // year, none for the hundredth, one again for the era's last day.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfMarchYear =
        dayOfEra - (yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100);  // 0 to 365
    const std::int64_t monthFromMarch = (5 * dayOfMarchYear + 2) / 153;  // 0 to 11
    const int day = static_cast<int>(dayOfMarchYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// |a - b|; the order of the arguments does not matter.
constexpr std::int64_t daySerialDifference(std::int64_t a, std::int64_t b) noexcept {
    return a > b ? a - b : b - a;
}

// Day of the year, 1 for 1 January: the distance from day 0 of January.
constexpr std::int64_t dayOfYear(std::int64_t day, std::int64_t month, std::int64_t year) noexcept {
    return daySerialDifference(dateToDaySerial(day, month, year), dateToDaySerial(0, 1, year));
}

// 0 for Sunday to 6 for Saturday.
constexpr int weekdayOfSerial(std::int64_t serial) noexcept {
    const std::int64_t remainder = (serial + 1) % 7;
    return static_cast<int>(remainder < 0 ? remainder + 7 : remainder);
}

static_assert(dateToDaySerial(1, 1, 1900) == 2415021);
static_assert(dateOfDaySerial(2415021) == CalendarDate{1900, 1, 1});
static_assert(dateOfDaySerial(dateToDaySerial(29, 2, 2000)) == CalendarDate{2000, 2, 29});
static_assert(dateOfDaySerial(dateToDaySerial(1, 3, -1)) == CalendarDate{-1, 3, 1});
static_assert(dateToDaySerial(1, 3, 1900) == 2415080);
static_assert(dateToDaySerial(1, 1, 1901) == 2415386);
static_assert(dateToDaySerial(24, 7, 1995) == 2449923);
static_assert(dateToDaySerial(0, 1, 2000) == 2451544);
static_assert(dateToDaySerial(1, 1, 2000) == 2451545);
static_assert(dateToDaySerial(1, 3, 2000) == 2451605);
static_assert(dateToDaySerial(28, 2, 2100) == 2488128);
static_assert(dateToDaySerial(1, 3, 2100) == 2488129);
static_assert(dateToDaySerial(24, 7, 1895) == 2413399);
static_assert(weekdayOfSerial(2451545) == 6);  // 1 January 2000 was a Saturday.

}  // namespace calendar
