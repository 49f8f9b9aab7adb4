#include "tidewell/moon_age.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "calendar/day_serial.hpp"

namespace {

using tidewell::dayCountOf;
using tidewell::daysToFullMoonFor;
using tidewell::epochDayCountValue;
using tidewell::meanMoonDayFor;

constexpr double synodicMonthDays = 29.53059959411621;

double moonDayOn(double year, double month, double day) {
    return tidewell::MeanMoon().factsOn({year, month, day}).moonDay;
}

TEST(MoonAge, EpochIsTheDayCountOf25July1995) {
    EXPECT_EQ(epochDayCountValue(), 2449924);
}

TEST(MoonAge, MoonDayOfKnownDates) {
    struct Case {
        int day = 0;
        int month = 0;
        int year = 0;
        double daysSinceEpoch = 0;
        double moonDay = 0;
        int daysToFullMoon = 0;
    };
    const Case cases[] = {
        {9, 12, 1992, -958, 15.509787, 28},
        {3, 1, 1992, -1299, -0.653618, 15},
        {23, 12, 1992, -944, -0.020813, 14},
        {30, 6, 1992, -1120, 1.162785, 13},
        {1, 7, 1992, -1119, 2.162785, 12},
        {31, 7, 1992, -1089, 2.632185, 12},
        {1, 8, 1992, -1088, 3.632185, 11},
        {31, 12, 1999, 1620, 24.347622, 19},
        {1, 1, 2000, 1621, 25.347622, 18},
        {28, 2, 1900, -34845, 0.107521, 14},
        {1, 3, 1900, -34844, 1.107521, 13},
        {25, 7, 1995, 0, synodicMonthDays, 14},
        {26, 7, 1995, 1, 0, 14},
        {23, 8, 1995, 29, 28, 16},
        {22, 12, 2026, 11473, 14.127357, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        const std::int64_t dayCount = dayCountOf(c.year, c.month, c.day);
        EXPECT_EQ(dayCount - epochDayCountValue(), c.daysSinceEpoch);
        const tidewell::MoonFacts facts =
            tidewell::MeanMoon().factsOn({static_cast<double>(c.year), static_cast<double>(c.month),
                                          static_cast<double>(c.day)});
        EXPECT_NEAR(facts.moonDay, c.moonDay, 5e-7);
        EXPECT_EQ(facts.daysToFullMoon, c.daysToFullMoon);
    }
}

TEST(MoonAge, LargestAndZeroMoonDaysAreExact) {
    EXPECT_EQ(moonDayOn(1995, 7, 25), synodicMonthDays);
    EXPECT_EQ(moonDayOn(1995, 7, 26), 0.0);
}

// Day by day the moon day grows by one, or falls back by a lunation less one day at a new moon,
// and stays in its range: no lumps at month or century ends.  The reference day alone shows
// the largest moon day instead of -1, the value its neighbours lead to.
TEST(MoonAge, MoonDayIsContinuousFrom1800To2200) {
    const std::int64_t first = calendar::dateToDaySerial(1, 1, 1800);
    double previous = meanMoonDayFor(first);
    int newMoons = 0;
    for (std::int64_t serial = first + 1; serial <= calendar::dateToDaySerial(31, 12, 2200);
         ++serial) {
        const double shown = meanMoonDayFor(serial);
        ASSERT_GT(shown, -1.0);
        ASSERT_LE(shown, synodicMonthDays);
        const double moonDay = serial == epochDayCountValue() ? -1.0 : shown;
        const double step = moonDay - previous;
        if (step < 0) {
            ASSERT_NEAR(step, 1 - synodicMonthDays, 1e-6) << "serial " << serial;
            ++newMoons;
        } else {
            ASSERT_NEAR(step, 1, 1e-6) << "serial " << serial;
        }
        previous = moonDay;
    }
    EXPECT_NEAR(newMoons, 401 * 365.2425 / synodicMonthDays, 1.0);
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
    for (const double value : odd) {
        // Only the absence of a fault is asked for; the sanitizers watch the arithmetic.
        (void)dayCountOf(value, 1, 1);
        (void)dayCountOf(2000, value, 1);
        (void)dayCountOf(2000, 1, value);
        EXPECT_TRUE(std::isfinite(moonDayOn(value, value, value))) << value;
    }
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
        {synodicMonthDays, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysToFullMoonFor(c.moonDay), c.days) << "moon day " << c.moonDay;
    }
}

}  // namespace
