// SPDX-License-Identifier: MIT
#include "tidewell/moon/moon_age.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "calendar/day_serial.hpp"

namespace {

using tidewell::dayCountOf;

double moonDayOn(double year, double month, double day) {
    return tidewell::MeanMoon().factsOn({year, month, day}).moonDay;
}

// The chart of 9 December 1992 by the mean month, as the published Julian Day Number and the
// hand-worked moon day give it.
TEST(MoonAge, MeanMoonFactsOfADate) {
    const tidewell::MoonFacts facts = tidewell::MeanMoon().factsOn({1992, 12, 9});
    EXPECT_NEAR(facts.moonDay, 15.509787, 5e-7);
    EXPECT_EQ(facts.daysToFullMoon, 28);
    EXPECT_EQ(dayCountOf(1992, 12, 9), 2448966);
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

// The Julian Day Number of 1 January of year 0 is 1721060 (1 January of year 1 is 1721426,
// after the leap year 0), and 400 Gregorian years have 146097 days: one billion years are
// 365242500000 days.  A year that is no number counts as year 0, one beyond a billion as a
// billion with its sign.
TEST(MoonAge, PartsThatAreNoDateGiveAFiniteCount) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr std::int64_t firstOfYearZero = 1'721'060;
    constexpr std::int64_t billionYears = 365'242'500'000;
    struct Case {
        double year = 0;
        std::int64_t firstOfJanuary = 0;
    };
    const Case years[] = {
        {notANumber, firstOfYearZero},
        {1e9, firstOfYearZero + billionYears},
        {infinity, firstOfYearZero + billionYears},
        {1e300, firstOfYearZero + billionYears},
        {9.3e18, firstOfYearZero + billionYears},
        {-1e9, firstOfYearZero - billionYears},
        {-infinity, firstOfYearZero - billionYears},
        {-9.3e18, firstOfYearZero - billionYears},
    };
    for (const Case& c : years) {
        EXPECT_EQ(dayCountOf(c.year, 1, 1), c.firstOfJanuary) << c.year;
    }
    // A month or a day that is no number counts as 0: 1 December 1999 (2451514) and
    // 31 December 1999 (2451544).
    EXPECT_EQ(dayCountOf(2000, notANumber, 1), 2'451'514);
    EXPECT_EQ(dayCountOf(2000, 1, notANumber), 2'451'544);
    // Months far beyond any calendar still give a count, 28 to 31 days for each (held to a
    // billion); days beyond a billion count as a billion.
    for (const double value : {infinity, -infinity, 1e300, -1e300, 9.3e18, -9.3e18}) {
        SCOPED_TRACE(value);
        const std::int64_t fromMonth = dayCountOf(2000, value, 1) - 2'451'545;
        const std::int64_t fromDay = dayCountOf(2000, 1, value) - 2'451'545;
        EXPECT_LE(std::abs(fromMonth), std::int64_t{31'000'000'000});
        EXPECT_GE(std::abs(fromMonth), std::int64_t{28'000'000'000});
        // Day d of January is d - 1 days after the 1st.
        EXPECT_EQ(fromDay, (value > 0 ? 1'000'000'000 : -1'000'000'000) - 1);
        const double moonDay = moonDayOn(value, value, value);
        EXPECT_GT(moonDay, -1.0);
        EXPECT_LE(moonDay, 29.5306 + 1e-6);
    }
}

}  // namespace
