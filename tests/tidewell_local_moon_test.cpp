// SPDX-License-Identifier: MIT
#include "tidewell/moon/local_moon.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "astronomy/delta_t.hpp"
#include "astronomy/moon_phases.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_time_zone.hpp"

namespace {

namespace moon = tidewell::true_moon;
using tidewell_test::CivilDate;
using tidewell_test::julianDayNumber;
using tidewell_test::zoneNamed;

// The full moon of 13 July 2022 is at 18:37:31 UT, so its nearest minute is 18:38.
TEST(TrueMoon, FullMoonOfJuly2022InThreeZones) {
    struct Case {
        const char* zone = "";
        CivilDate date;
        const char* timeText = "";
    };
    const Case cases[] = {
        {"UTC", {2022, 7, 13}, " at 18:38 UTC"},
        {"Asia/Kolkata", {2022, 7, 14}, " at 00:08 IST"},
        {"America/Los_Angeles", {2022, 7, 13}, " at 11:38 PDT"},
    };
    for (const Case& c : cases) {
        const local_time::Zone zone = zoneNamed(c.zone);
        const moon::PhaseEvent fullMoon =
            moon::fullMoonOnOrAfter(zone, julianDayNumber({2022, 7, 1}));
        EXPECT_EQ(fullMoon.local.daySerial, julianDayNumber(c.date)) << c.zone;
        EXPECT_EQ((CivilDate{fullMoon.local.year, fullMoon.local.month, fullMoon.local.day}),
                  c.date)
            << c.zone;
        EXPECT_EQ(moon::timeText(fullMoon.local), c.timeText) << c.zone;
    }
}

TEST(TrueMoon, MoonDayIsFullOnTheFullMoonsOwnDay) {
    const local_time::Zone zone = zoneNamed("Europe/Berlin");
    for (std::int64_t lunation = -40000; lunation < 20000; lunation += 97) {
        const moon::PhaseEvent fullMoon = moon::phaseEvent(zone, lunation, moon::Phase::fullMoon);
        const std::int64_t day = fullMoon.local.daySerial;
        const double moonDay = moon::moonDayOn(zone, day);
        EXPECT_GE(moonDay, 14.0) << lunation;
        EXPECT_LT(moonDay, 16.0) << lunation;
        EXPECT_EQ(moon::daysToFullMoonFrom(zone, day), 0) << lunation;
        EXPECT_EQ(moon::daysToFullMoonFrom(zone, day - 1), 1) << lunation;
        // On the new moon's day noon is within half a day of it, at either end of the scale.
        const moon::PhaseEvent newMoon = moon::phaseEvent(zone, lunation, moon::Phase::newMoon);
        const double newMoonDay = moon::moonDayOn(zone, newMoon.local.daySerial);
        EXPECT_TRUE(newMoonDay < 0.6 || newMoonDay > 28.9) << lunation << ": " << newMoonDay;
    }
}

TEST(TrueMoon, MoonDayGrowsThroughEachLunation) {
    const local_time::Zone zone = zoneNamed("America/Los_Angeles");
    const std::int64_t first = julianDayNumber({2024, 1, 1});
    double before = moon::moonDayOn(zone, first);
    for (std::int64_t day = first + 1; day < first + 800; ++day) {
        const double now = moon::moonDayOn(zone, day);
        EXPECT_GE(now, 0.0);
        EXPECT_LT(now, 29.5306);
        // Forward by about a day, or back to the start of the scale after a new moon.
        if (now > before) {
            EXPECT_NEAR(now - before, 1.0, 0.2) << day;
        } else {
            EXPECT_LT(now, 1.2) << day;
        }
        before = now;
    }
}

TEST(TrueMoon, NewMoonsAroundAnInstant) {
    const local_time::Zone zone = zoneNamed("UTC");
    const moon::PhaseEvent newMoon = moon::phaseEvent(zone, -283, moon::Phase::newMoon);
    EXPECT_EQ(moon::newMoonAtOrBefore(zone, newMoon.unixSeconds).lunation, -283);
    EXPECT_EQ(moon::newMoonAtOrBefore(zone, newMoon.unixSeconds - 1).lunation, -284);
    EXPECT_EQ(moon::newMoonAfter(zone, newMoon.unixSeconds).lunation, -282);
    EXPECT_EQ(moon::newMoonAfter(zone, newMoon.unixSeconds - 1).lunation, -283);
}

TEST(TrueMoon, FarYearsOfTheRangeGiveDates) {
    const local_time::Zone zone = zoneNamed("Europe/London");
    for (const int year :
         {astronomy::firstCoveredYear, -500, 0, 1582, 2999, astronomy::lastCoveredYear}) {
        const std::int64_t first = julianDayNumber({year, 1, 1});
        const moon::PhaseEvent fullMoon = moon::fullMoonOnOrAfter(zone, first);
        EXPECT_GE(fullMoon.local.daySerial, first) << year;
        EXPECT_LT(fullMoon.local.daySerial, first + 31) << year;
        EXPECT_EQ(fullMoon.local.year, year);
        EXPECT_FALSE(fullMoon.local.zone.empty()) << year;
    }
}

TEST(TrueMoon, InstantsAndDatesNoCalendarHasGiveSomeAnswer) {
    const local_time::Zone zone = zoneNamed("Europe/Berlin");
    for (const std::int64_t day :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{0},
          std::int64_t{-1'000'000'000'000}, std::numeric_limits<std::int64_t>::max()}) {
        const double moonDay = moon::moonDayOn(zone, day);
        EXPECT_GE(moonDay, 0.0) << day;
        EXPECT_LT(moonDay, 29.6) << day;
        EXPECT_GE(moon::daysToFullMoonFrom(zone, day), 0) << day;
    }
    for (const double instant : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                                 std::numeric_limits<double>::infinity()}) {
        EXPECT_GE(moon::localMinute(zone, instant).month, 1) << instant;
        EXPECT_GE(moon::newMoonAfter(zone, instant).local.day, 1) << instant;
    }
}

// Before standard time a zone keeps its local mean time, whose offset from UT has seconds: in
// Berlin 53 min 28 s until April 1893, in Kathmandu 5 h 41 min 16 s until 1920.  Each phase's
// local minute is the nearest one to its exact instant moved by that offset, but for the last
// half minute of a day, which stays at 23:59.
TEST(TrueMoon, LocalMeanTimeIsTheNearestMinuteOfTheExactInstant) {
    struct Case {
        const char* zone = "";
        std::int64_t offsetSeconds = 0;
        CivilDate last;
    };
    const Case cases[] = {
        {"Europe/Berlin", 53 * 60 + 28, {1893, 3, 1}},
        {"Asia/Kathmandu", 5 * 3600 + 41 * 60 + 16, {1919, 12, 1}},
    };
    for (const Case& c : cases) {
        const local_time::Zone zone = zoneNamed(c.zone);
        const std::int64_t first =
            moon::fullMoonOnOrAfter(zone, julianDayNumber({1800, 1, 1})).lunation;
        const std::int64_t last = moon::fullMoonOnOrAfter(zone, julianDayNumber(c.last)).lunation;
        int roundedUp = 0;
        for (std::int64_t lunation = first; lunation < last; ++lunation) {
            for (const moon::Phase phase : {moon::Phase::newMoon, moon::Phase::fullMoon}) {
                const double local = astronomy::phaseUnixSeconds(lunation, phase) +
                                     static_cast<double>(c.offsetSeconds);
                auto minute = static_cast<std::int64_t>(std::floor(local / 60 + 0.5));
                // The last half minute of a day stays in it.
                if (minute % 1440 == 0 && std::floor(local / 60) < static_cast<double>(minute)) {
                    --minute;
                }
                const auto day = static_cast<std::int64_t>(std::floor(minute / 1440.0));
                const moon::LocalMinute shown = moon::phaseEvent(zone, lunation, phase).local;
                ASSERT_EQ(shown.daySerial, 2440588 + day) << c.zone << " " << lunation;
                ASSERT_EQ(shown.hour * 60 + shown.minute, minute - day * 1440)
                    << c.zone << " " << lunation;
                EXPECT_EQ(shown.zone, "LMT");
                roundedUp += std::floor(local / 60) < static_cast<double>(minute) ? 1 : 0;
            }
        }
        // About half of the instants are rounded up, so a minute cut off would be caught.
        EXPECT_GT(roundedUp, static_cast<int>(last - first) * 2 / 3) << c.zone;
    }
}

}  // namespace
