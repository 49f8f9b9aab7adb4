#include "tidewell/moon_age.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
