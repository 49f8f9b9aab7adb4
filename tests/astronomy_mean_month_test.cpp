// SPDX-License-Identifier: MIT
#include "astronomy/mean_month.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calendar/day_serial.hpp"

namespace {

using astronomy::daysToFullMoonFor;
using astronomy::epochDayCountValue;
using astronomy::meanMoonDayFor;

// The chart's lunation is the 29.5306 days of its scale label, kept in single precision; the
// mean synodic month of the astronomical almanacs is 29.530589 days.
constexpr double chartLunationDays = 29.5306f;
constexpr double almanacSynodicMonthDays = 29.530589;

double moonDayOn(int year, int month, int day) {
    return meanMoonDayFor(calendar::dateToDaySerial(day, month, year));
}

// 25 July 1995 in the tables of Julian Day Numbers.
TEST(MeanMonth, EpochIsTheDayCountOf25July1995) {
    EXPECT_EQ(epochDayCountValue(), 2449924);
}

// Julian Day Numbers from the published tables.  The moon days are worked by hand: the days
// since 25 July 1995 less whole lunations, less one day.  For 9 December 1992, 958 days before
// it, that is -958 + 33 x 29.5306 - 1 = 15.5098; with the lunation in single precision, as the
// chart keeps it, 15.509787.  A neighbouring day is one more or one less, as 1 July 1992 after
// 30 June; 28 February 1900 is the day before 1 March, 1900 being no leap year.  The days to
// the full moon count down to 14.7654, and past it on to 29.5306 + 14.7653.
TEST(MeanMonth, MoonDayOfKnownDates) {
    struct Case {
        int day = 0;
        int month = 0;
        int year = 0;
        std::int64_t julianDayNumber = 0;
        double moonDay = 0;
        int daysToFullMoon = 0;
    };
    const Case cases[] = {
        {9, 12, 1992, 2448966, 15.509787, 28},  {3, 1, 1992, 2448625, -0.653618, 15},
        {23, 12, 1992, 2448980, -0.020813, 14}, {30, 6, 1992, 2448804, 1.162785, 13},
        {1, 7, 1992, 2448805, 2.162785, 12},    {31, 7, 1992, 2448835, 2.632185, 12},
        {1, 8, 1992, 2448836, 3.632185, 11},    {31, 12, 1999, 2451544, 24.347622, 19},
        {1, 1, 2000, 2451545, 25.347622, 18},   {29, 11, 1993, 2449321, 16.142591, 28},
        {28, 2, 1900, 2415079, 0.107521, 14},   {1, 3, 1900, 2415080, 1.107521, 13},
        {25, 7, 1995, 2449924, 29.5306, 14},    {26, 7, 1995, 2449925, 0, 14},
        {23, 8, 1995, 2449953, 28, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        EXPECT_EQ(calendar::dateToDaySerial(c.day, c.month, c.year), c.julianDayNumber);
        const double moonDay = meanMoonDayFor(c.julianDayNumber);
        EXPECT_NEAR(moonDay, c.moonDay, 5e-7);
        EXPECT_EQ(daysToFullMoonFor(moonDay), c.daysToFullMoon);
    }
}

TEST(MeanMonth, LargestAndZeroMoonDaysAreExact) {
    EXPECT_EQ(moonDayOn(1995, 7, 25), chartLunationDays);
    EXPECT_EQ(moonDayOn(1995, 7, 26), 0.0);
}

// Day by day the moon day grows by one, or falls back by a lunation less one day at a new moon,
// and stays in its range: no lumps at month or century ends.  The reference day alone shows
// the largest moon day instead of -1, the value its neighbours lead to.  Over 401 years the new
// moons come as often as the almanacs' mean month has them.
TEST(MeanMonth, MoonDayIsContinuousFrom1800To2200) {
    const std::int64_t first = calendar::dateToDaySerial(1, 1, 1800);
    double previous = meanMoonDayFor(first);
    int newMoons = 0;
    for (std::int64_t serial = first + 1; serial <= calendar::dateToDaySerial(31, 12, 2200);
         ++serial) {
        const double shown = meanMoonDayFor(serial);
        ASSERT_GT(shown, -1.0);
        ASSERT_LE(shown, 29.5306 + 1e-6);
        const double moonDay = serial == epochDayCountValue() ? -1.0 : shown;
        const double step = moonDay - previous;
        if (step < 0) {
            ASSERT_NEAR(step, 1 - 29.5306, 1e-6) << "serial " << serial;
            ++newMoons;
        } else {
            ASSERT_NEAR(step, 1, 1e-6) << "serial " << serial;
        }
        previous = moonDay;
    }
    EXPECT_NEAR(newMoons, 401 * 365.2425 / almanacSynodicMonthDays, 1.0);
}

TEST(MeanMonth, DaysToFullMoonAtTheRuleBoundaries) {
    struct Case {
        double moonDay = 0;
        int days = 0;
    };
    const Case cases[] = {
        {-0.999, 15},
        {-0.9, 15},
        {0, 14},
        {13.5, 1},
        {13.9989, 0},
        {13.999, 0},
        {14, 0},
        {14.13, 0},
        {14.7653, 0},
        {14.76539, 0},
        {14.765399932861328, 29},  // the limit's stored value is no longer before the full moon
        {14.7654, 29},
        {15, 29},
        {28, 16},
        {29.53, 14},
        {chartLunationDays, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysToFullMoonFor(c.moonDay), c.days) << "moon day " << c.moonDay;
    }
}

}  // namespace
