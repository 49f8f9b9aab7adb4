/*
 * Checks the conversion of dates to day serials, and the day of the year, weekday and difference
 * that go with it. Tables of fixed dates pin the results to Julian Day Numbers and to the
 * Gregorian leap rule, also for negative years and serials. A sweep over more than 42,000 years
 * then compares every day with the calendar types of std::chrono and with the day before it. The
 * tables show which rule broke, while the sweep finds dates that no table names.
 */
#include "support/day_serial.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using support::dateToDaySerial;
using support::dayOfYear;
using support::daySerialDifference;
using support::weekdayOfSerial;

// Used by two tables: `serial` is the day serial in one and the day of the year in the other.
struct DateCase {
    int day = 0;
    int month = 0;
    int year = 0;
    std::int64_t serial = 0;
};

TEST(DaySerial, AnchorDatesAreJulianDayNumbers) {
    // Day 0 is a valid input and means the day before the first: 0 January 2000 has the serial of
    // 31 December 1999. In 1900 and 2100, 28 February and 1 March are one apart; in 2000 the 29th
    // lies between. Serial 0 falls on 24 November -4713, so 1 January of that year, 327 days
    // earlier, is negative.
    const DateCase cases[] = {
        {1, 1, 1900, 2415021},   {28, 2, 1900, 2415079},  {1, 3, 1900, 2415080},
        {31, 12, 1900, 2415385}, {1, 1, 1901, 2415386},   {24, 7, 1995, 2449923},
        {25, 7, 1995, 2449924},  {31, 12, 1999, 2451544}, {0, 1, 2000, 2451544},
        {1, 1, 2000, 2451545},   {29, 2, 2000, 2451604},  {1, 3, 2000, 2451605},
        {28, 2, 2100, 2488128},  {1, 3, 2100, 2488129},   {24, 7, 1895, 2413399},
        {1, 1, -4713, -327},     {24, 11, -4713, 0},      {15, 10, 1582, 2299161},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(dateToDaySerial(c.day, c.month, c.year), c.serial)
            << c.day << "." << c.month << "." << c.year;
    }
}

TEST(DaySerial, DifferenceIsSymmetricAndZeroForItself) {
    const std::int64_t a = dateToDaySerial(1, 1, 2000);
    const std::int64_t b = dateToDaySerial(24, 7, 1895);
    EXPECT_EQ(daySerialDifference(a, a), 0);
    // 2451545 - 2413399 = 38146, and swapping the dates must not change the sign.
    EXPECT_EQ(daySerialDifference(a, b), 38146);
    EXPECT_EQ(daySerialDifference(b, a), 38146);
}

TEST(DaySerial, DayOfYearFollowsTheGregorianLeapRule) {
    // 1 March shows the leap rule: 31 + 28 + 1 = 60 in a common year and 61 in a leap year. Of the
    // century years here only 2000, divisible by 400, has the extra day.
    const DateCase cases[] = {
        {1, 3, 1700, 60},    {1, 3, 1800, 60},   {1, 3, 1900, 60},    {1, 3, 1999, 60},
        {1, 3, 2000, 61},    {1, 3, 2100, 60},   {31, 12, 1900, 365}, {31, 12, 1999, 365},
        {31, 12, 2000, 366}, {24, 7, 1895, 205}, {1, 1, 1900, 1},     {29, 2, 2000, 60},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(dayOfYear(c.day, c.month, c.year), c.serial)
            << c.day << "." << c.month << "." << c.year;
    }
}

TEST(DaySerial, WeekdayCountsFromSunday) {
    EXPECT_EQ(weekdayOfSerial(dateToDaySerial(1, 1, 2000)), 6);
    EXPECT_EQ(weekdayOfSerial(dateToDaySerial(2, 1, 2000)), 0);
    EXPECT_EQ(weekdayOfSerial(dateToDaySerial(24, 7, 1995)), 1);
    // Serial 0 is a Monday, so the weekday is (serial + 1) modulo 7. For -2 that is -1 modulo 7,
    // which the C++ remainder leaves at -1; the result must still be 6.
    EXPECT_EQ(weekdayOfSerial(0), 1);
    EXPECT_EQ(weekdayOfSerial(-1), 0);
    EXPECT_EQ(weekdayOfSerial(-2), 6);
}

// Offset from the calendar's day count (days since 1 January 1970) to the Julian Day Number.
constexpr std::int64_t unixEpochSerial = 2440588;
// The Gregorian calendar repeats every 400 years.
constexpr std::int64_t daysPer400Years = 146097;

// Counts mismatches against the calendar types and remembers the first.
class Checker {
  public:
    // Text is built for the first mismatch only. The sweep makes several checks on each of some 15
    // million days, and a wrong rule could otherwise report millions of lines.
    void expect(bool holds, int day, unsigned month, int year, const char* what) {
        if (holds) {
            return;
        }
        if (failures_ == 0) {
            std::ostringstream out;
            out << what << " at " << day << "." << month << "." << year;
            firstFailure_ = out.str();
        }
        ++failures_;
    }
    long failures() const { return failures_; }
    const std::string& firstFailure() const { return firstFailure_; }

  private:
    long failures_ = 0;
    std::string firstFailure_;
};

// Every day from year -32768 to 9999.  The calendar types begin at year -32767, so year -32768
// is checked against the same date 400 years later.
TEST(DaySerial, EveryDayAgreesWithTheStandardCalendar) {
    namespace chrono = std::chrono;
    Checker checker;
    // The day before the sweep begins, so that the successor check holds for its first day too.
    std::int64_t previousSerial = dateToDaySerial(31, 12, -32769);
    std::int64_t days = 0;
    for (int y = -32768; y <= 9999; ++y) {
        // Year -32768 is looked up as -32368, which has the same leap days. The shift takes the
        // 400 years off the serial again; the weekday needs no shift, since 146097 is 7 * 20871.
        const chrono::year calendarYear{y < -32767 ? y + 400 : y};
        const std::int64_t shift = y < -32767 ? daysPer400Years : 0;
        std::int64_t dayOfTheYear = 0;
        for (unsigned m = 1; m <= 12; ++m) {
            const chrono::month calendarMonth{m};
            const chrono::sys_days first{calendarYear / calendarMonth / chrono::day{1}};
            // For 1 January 2000 this is 10957 + 2440588 = 2451545.
            const std::int64_t firstSerial =
                first.time_since_epoch().count() + unixEpochSerial - shift;
            const auto length =
                static_cast<unsigned>((calendarYear / calendarMonth / chrono::last).day());
            // c_encoding counts from Sunday as 0, like weekdayOfSerial. From here the weekday is
            // stepped by one each day.
            unsigned weekday = chrono::weekday{first}.c_encoding();
            checker.expect(dateToDaySerial(0, m, y) == firstSerial - 1, 0, m, y, "day 0");
            for (unsigned d = 1; d <= length; ++d) {
                const std::int64_t serial = dateToDaySerial(d, m, y);
                ++dayOfTheYear;
                checker.expect(serial == firstSerial + d - 1, d, m, y, "serial");
                checker.expect(serial == previousSerial + 1, d, m, y, "successor");
                checker.expect(dayOfYear(d, m, y) == dayOfTheYear, d, m, y, "day of year");
                checker.expect(weekdayOfSerial(serial) == static_cast<int>(weekday), d, m, y,
                               "weekday");
                previousSerial = serial;
                weekday = (weekday + 1) % 7;
                ++days;
            }
        }
    }
    EXPECT_EQ(checker.failures(), 0) << checker.firstFailure();
    // Day 0 of January is the day before the sweep, so the difference counts both end days. It
    // fails if the loops skip a day or visit one twice.
    EXPECT_EQ(days, dateToDaySerial(31, 12, 9999) - dateToDaySerial(0, 1, -32768));
}

}  // namespace
