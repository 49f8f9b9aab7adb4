#include "tidewell/moon_age.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calendar/day_serial.hpp"

namespace {

using tidewell::dayCountOf;
using tidewell::daysToFullMoonFor;
using tidewell::epochDayCountValue;
using tidewell::meanMoonDayFor;

// The chart's lunation is the 29.5306 days of its scale label, kept in single precision; the
// mean synodic month of the astronomical almanacs is 29.530589 days.
constexpr double chartLunationDays = 29.5306f;
constexpr double almanacSynodicMonthDays = 29.530589;

double moonDayOn(double year, double month, double day) {
    return tidewell::MeanMoon().factsOn({year, month, day}).moonDay;
}

// 25 July 1995 in the tables of Julian Day Numbers.
TEST(MoonAge, EpochIsTheDayCountOf25July1995) {
    EXPECT_EQ(epochDayCountValue(), 2449924);
}

// Julian Day Numbers from the published tables.  The moon days are worked by hand: the days
// since 25 July 1995 less whole lunations, less one day.  For 9 December 1992, 958 days before
// it, that is -958 + 33 x 29.5306 - 1 = 15.5098; with the lunation in single precision, as the
// chart keeps it, 15.509787.  A neighbouring day is one more or one less, as 1 July 1992 after
// 30 June; 28 February 1900 is the day before 1 March, 1900 being no leap year.  The days to
// the full moon count down to 14.7654, and past it on to 29.5306 + 14.7653.
TEST(MoonAge, MoonDayOfKnownDates) {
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
        EXPECT_EQ(dayCountOf(c.year, c.month, c.day), c.julianDayNumber);
        const tidewell::MoonFacts facts =
            tidewell::MeanMoon().factsOn({static_cast<double>(c.year), static_cast<double>(c.month),
                                          static_cast<double>(c.day)});
        EXPECT_NEAR(facts.moonDay, c.moonDay, 5e-7);
        EXPECT_EQ(facts.daysToFullMoon, c.daysToFullMoon);
    }
}

TEST(MoonAge, LargestAndZeroMoonDaysAreExact) {
    EXPECT_EQ(moonDayOn(1995, 7, 25), chartLunationDays);
    EXPECT_EQ(moonDayOn(1995, 7, 26), 0.0);
}

// Day by day the moon day grows by one, or falls back by a lunation less one day at a new moon,
// and stays in its range: no lumps at month or century ends.  The reference day alone shows
// the largest moon day instead of -1, the value its neighbours lead to.  Over 401 years the new
// moons come as often as the almanacs' mean month has them.
TEST(MoonAge, MoonDayIsContinuousFrom1800To2200) {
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

TEST(MoonAge, DatePartsRoundHalfToEven) {
    struct Case {
        double year = 0;
        double month = 0;
        double day = 0;
        int roundedYear = 0;
        int roundedMonth = 0;
        int roundedDay = 0;
    };
    const Case cases[] = {
        {2000, 3, 2.5, 2000, 3, 2},   {2000, 3, 3.5, 2000, 3, 4}, {2000, 2.5, 10, 2000, 2, 10},
        {2000, 3.5, 10, 2000, 4, 10}, {1999.5, 6, 1, 2000, 6, 1}, {1998.5, 6, 1, 1998, 6, 1},
        {-0.5, 6, 1, 0, 6, 1},        {2000, 6, 0.4, 2000, 6, 0}, {2000, 6, 30.6, 2000, 6, 31},
        {-32768, 1, 1, -32768, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayCountOf(c.year, c.month, c.day),
                  calendar::dateToDaySerial(c.roundedDay, c.roundedMonth, c.roundedYear))
            << c.year << " " << c.month << " " << c.day;
    }
    EXPECT_EQ(tidewell::julianDateOf(1999.5, 6, 1), dayCountOf(2000, 6, 1));
}

TEST(MoonAge, PartsThatAreNoDateGiveAFiniteCount) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double odd[] = {infinity, -infinity, notANumber, 1e300, -1e300, 9.3e18, -9.3e18};
    // A part that is no number counts as 0; one beyond a billion as a billion, with its sign.
    const auto heldTo = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -1e9, 1e9);
    };
    for (const double value : odd) {
        SCOPED_TRACE(value);
        EXPECT_EQ(dayCountOf(value, 1, 1), dayCountOf(heldTo(value), 1, 1));
        EXPECT_EQ(dayCountOf(2000, value, 1), dayCountOf(2000, heldTo(value), 1));
        EXPECT_EQ(dayCountOf(2000, 1, value), dayCountOf(2000, 1, heldTo(value)));
        const double moonDay = moonDayOn(value, value, value);
        EXPECT_GT(moonDay, -1.0);
        EXPECT_LE(moonDay, 29.5306 + 1e-6);
    }
    // From year 0 to year one billion: 365.2425 days a year, to the day.
    EXPECT_EQ(dayCountOf(1e300, 1, 1) - dayCountOf(0, 1, 1), 365'242'500'000);
}

TEST(MoonAge, DaysToFullMoonAtTheRuleBoundaries) {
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
