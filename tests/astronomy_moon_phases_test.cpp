#include "astronomy/moon_phases.hpp"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tidewell_dates.hpp"
#include "tidewell_time_zone.hpp"

namespace {

namespace moon = tidewell::true_moon;
using tidewell_test::CivilDate;
using tidewell_test::julianDayNumber;
using tidewell_test::ZoneForTest;

constexpr double unixEpochJulianDay = 2440587.5;

// The lunation of a phase near a Julian Day, from the mean month.
std::int64_t lunationNear(double julianDay, moon::Phase phase) {
    const double k = (julianDay - 2451550.09766) / 29.530588861;
    return std::llround(phase == moon::Phase::fullMoon ? k - 0.5 : k);
}

TEST(TrueMoon, NewMoonOfFebruary1977IsTheWorkedExample) {
    const double jde = moon::phaseJde(-283, moon::Phase::newMoon);
    EXPECT_NEAR(jde, 2443192.65118, 0.5e-5);
    // 18 February 1977 at 3h37m42s dynamical time.
    const double secondOfDay = (jde - 2443192.5) * 86400;
    EXPECT_NEAR(secondOfDay, 3 * 3600 + 37 * 60 + 42, 1.0);
}

TEST(TrueMoon, DeltaTFollowsTheModel) {
    struct Case {
        double year = 0;
        double deltaT = 0;
        double tolerance = 0;
    };
    const Case cases[] = {
        {-1999, -20 + 32 * 38.19 * 38.19, 0.01},
        {1000, 1574.2, 0.01},
        {1900, -2.79, 0.01},
        {1950, 29.07, 0.01},
        {2000, 63.86, 0.01},
        {2015, 67.64, 0.01},
        {2020.5, 69.36, 0.01},
        {2025, 69.14, 0.01},
        {2150, -20 + 32 * 3.3 * 3.3, 0.01},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(moon::deltaTSeconds(c.year), c.deltaT, c.tolerance) << c.year;
    }
}

TEST(TrueMoon, DeltaTHasNoStepAnywhere) {
    double before = moon::deltaTSeconds(-1999);
    for (double year = -1999; year <= 3000; year += 1.0 / 64) {
        const double now = moon::deltaTSeconds(year);
        EXPECT_NEAR(now, before, 2.0) << year;
        before = now;
    }
}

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
        const ZoneForTest zone(c.zone);
        const moon::PhaseEvent fullMoon = moon::fullMoonOnOrAfter(julianDayNumber({2022, 7, 1}));
        EXPECT_EQ(fullMoon.local.daySerial, julianDayNumber(c.date)) << c.zone;
        EXPECT_EQ((CivilDate{fullMoon.local.year, fullMoon.local.month, fullMoon.local.day}),
                  c.date)
            << c.zone;
        EXPECT_EQ(moon::timeText(fullMoon.local), c.timeText) << c.zone;
    }
}

TEST(TrueMoon, MoonDayIsFullOnTheFullMoonsOwnDay) {
    const ZoneForTest zone("Europe/Berlin");
    for (std::int64_t lunation = -40000; lunation < 20000; lunation += 97) {
        const moon::PhaseEvent fullMoon = moon::phaseEvent(lunation, moon::Phase::fullMoon);
        const std::int64_t day = fullMoon.local.daySerial;
        const double moonDay = moon::moonDayOn(day);
        EXPECT_GE(moonDay, 14.0) << lunation;
        EXPECT_LT(moonDay, 16.0) << lunation;
        EXPECT_EQ(moon::daysToFullMoonFrom(day), 0) << lunation;
        EXPECT_EQ(moon::daysToFullMoonFrom(day - 1), 1) << lunation;
        // On the new moon's day noon is within half a day of it, at either end of the scale.
        const moon::PhaseEvent newMoon = moon::phaseEvent(lunation, moon::Phase::newMoon);
        const double newMoonDay = moon::moonDayOn(newMoon.local.daySerial);
        EXPECT_TRUE(newMoonDay < 0.6 || newMoonDay > 28.9) << lunation << ": " << newMoonDay;
    }
}

TEST(TrueMoon, MoonDayGrowsThroughEachLunation) {
    const ZoneForTest zone("America/Los_Angeles");
    const std::int64_t first = julianDayNumber({2024, 1, 1});
    double before = moon::moonDayOn(first);
    for (std::int64_t day = first + 1; day < first + 800; ++day) {
        const double now = moon::moonDayOn(day);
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
    const ZoneForTest zone("UTC");
    const moon::PhaseEvent newMoon = moon::phaseEvent(-283, moon::Phase::newMoon);
    EXPECT_EQ(moon::newMoonAtOrBefore(newMoon.unixSeconds).lunation, -283);
    EXPECT_EQ(moon::newMoonAtOrBefore(newMoon.unixSeconds - 1).lunation, -284);
    EXPECT_EQ(moon::newMoonAfter(newMoon.unixSeconds).lunation, -282);
    EXPECT_EQ(moon::newMoonAfter(newMoon.unixSeconds - 1).lunation, -283);
}

TEST(TrueMoon, FarYearsOfTheRangeGiveDates) {
    const ZoneForTest zone("Europe/London");
    for (const int year : {moon::firstYear, -500, 0, 1582, 2999, moon::lastYear}) {
        const std::int64_t first = julianDayNumber({year, 1, 1});
        const moon::PhaseEvent fullMoon = moon::fullMoonOnOrAfter(first);
        EXPECT_GE(fullMoon.local.daySerial, first) << year;
        EXPECT_LT(fullMoon.local.daySerial, first + 31) << year;
        EXPECT_EQ(fullMoon.local.year, year);
        EXPECT_FALSE(fullMoon.local.zone.empty()) << year;
    }
}

TEST(TrueMoon, InstantsAndDatesNoCalendarHasGiveSomeAnswer) {
    const ZoneForTest zone("Europe/Berlin");
    for (const std::int64_t day :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{0},
          std::int64_t{-1'000'000'000'000}, std::numeric_limits<std::int64_t>::max()}) {
        const double moonDay = moon::moonDayOn(day);
        EXPECT_GE(moonDay, 0.0) << day;
        EXPECT_LT(moonDay, 29.6) << day;
        EXPECT_GE(moon::daysToFullMoonFrom(day), 0) << day;
    }
    for (const double instant : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                                 std::numeric_limits<double>::infinity()}) {
        EXPECT_GE(moon::localMinute(instant).month, 1) << instant;
        EXPECT_GE(moon::newMoonAfter(instant).local.day, 1) << instant;
    }
}

struct ReferenceEvent {
    moon::Phase phase = moon::Phase::newMoon;
    CivilDate date;
    int secondOfDay = 0;
    double unixSeconds = 0;
};

std::vector<ReferenceEvent> referenceTable() {
    std::ifstream file(SOURCE_DIR "/tests/data/moon_phases_1700_2200.csv");
    std::vector<ReferenceEvent> events;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with('#')) {
            continue;
        }
        ReferenceEvent event;
        char kind = 0;
        char dash = 0;
        char colon = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::istringstream fields(line);
        fields >> kind >> event.date.year >> dash >> event.date.month >> dash >> event.date.day >>
            hour >> colon >> minute >> colon >> second;
        event.phase = kind == 'F' ? moon::Phase::fullMoon : moon::Phase::newMoon;
        event.secondOfDay = hour * 3600 + minute * 60 + second;
        event.unixSeconds = static_cast<double>((julianDayNumber(event.date) - 2440588) * 86400 +
                                                event.secondOfDay);
        events.push_back(event);
    }
    return events;
}

TEST(TrueMoon, AgreesWithTheReferenceTable) {
    const ZoneForTest zone("UTC");
    const std::vector<ReferenceEvent> events = referenceTable();
    ASSERT_GT(events.size(), 12000u);
    std::map<int, int> differences;  // whole seconds, program minus table: count
    int sameMinute = 0;
    for (const ReferenceEvent& event : events) {
        const double julianDay = event.unixSeconds / 86400 + unixEpochJulianDay;
        const std::int64_t lunation = lunationNear(julianDay, event.phase);
        const double computed = moon::phaseUnixSeconds(lunation, event.phase);
        const double difference = computed - event.unixSeconds;
        ++differences[static_cast<int>(std::lround(difference))];
        const moon::LocalMinute shown = moon::localMinute(computed);
        const auto tableMinute = std::lround(event.unixSeconds / 60);
        const auto shownMinute =
            ((shown.daySerial - 2440588) * 86400 + shown.hour * 3600 + shown.minute * 60) / 60;
        sameMinute += shownMinute == tableMinute ? 1 : 0;
        const bool nearMidnight = event.secondOfDay < 60 || event.secondOfDay > 86400 - 60;
        if (!nearMidnight) {
            EXPECT_EQ(shown.daySerial, julianDayNumber(event.date))
                << event.date.year << "-" << event.date.month << "-" << event.date.day;
        }
        if (event.date.year >= 1800 && event.date.year <= 2060) {
            EXPECT_LE(std::abs(difference), 60.0)
                << event.date.year << "-" << event.date.month << "-" << event.date.day;
        }
    }
    EXPECT_GT(sameMinute, static_cast<int>(events.size() * 85 / 100));
    std::ostringstream histogram;
    for (const auto& [seconds, count] : differences) {
        histogram << seconds << ":" << count << " ";
    }
    std::cout << "same minute: " << sameMinute << " of " << events.size()
              << "\nseconds program minus table, count: " << histogram.str() << "\n";
}

// The geocentric ecliptic longitude of date, in degrees, of a position in ICRS axes.
double eclipticLongitude(double position[3], double tt1, double tt2) {
    double rotation[3][3];
    eraEcm06(tt1, tt2, rotation);
    double ecliptic[3];
    eraRxp(rotation, position, ecliptic);
    return std::atan2(ecliptic[1], ecliptic[0]) * 180 / std::numbers::pi;
}

// The apparent difference of longitudes, Moon minus Sun, folded to -180..180, at an instant of
// terrestrial time.
double elongationInLongitude(double jde) {
    double moon[2][3];
    eraMoon98(jde, 0, moon);
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(jde, 0, heliocentric, barycentric);
    double sun[3] = {-heliocentric[0][0], -heliocentric[0][1], -heliocentric[0][2]};
    // Aberration moves the Sun back by 20.4898" / R; the Moon's own is well under an arcsecond.
    const double sunAberration = 20.4898 / 3600 / eraPm(sun);
    const double difference =
        eclipticLongitude(moon[0], jde, 0) - (eclipticLongitude(sun, jde, 0) - sunAberration);
    return std::remainder(difference, 360.0);
}

TEST(TrueMoon, SunAndMoonAreOppositeAtEachFullMoon) {
    // The Moon draws away from the Sun by 0.0085 degrees in a minute, on average.
    constexpr double toleranceDegrees = 0.0085;
    double largest = 0;
    const std::int64_t first = lunationNear(julianDayNumber({1900, 1, 1}), moon::Phase::fullMoon);
    const std::int64_t last = lunationNear(julianDayNumber({2100, 12, 31}), moon::Phase::fullMoon);
    for (std::int64_t lunation = first; lunation <= last; ++lunation) {
        const double offOpposite = std::abs(
            std::abs(elongationInLongitude(moon::phaseJde(lunation, moon::Phase::fullMoon))) - 180);
        largest = std::max(largest, offOpposite);
        EXPECT_LT(offOpposite, toleranceDegrees) << lunation;
    }
    std::cout << "largest distance from opposition: " << largest << " degrees\n";
}

TEST(TrueMoon, SunAndMoonMeetAtEachNewMoon) {
    constexpr double toleranceDegrees = 0.0085;
    const std::int64_t first = lunationNear(julianDayNumber({1900, 1, 1}), moon::Phase::newMoon);
    const std::int64_t last = lunationNear(julianDayNumber({2100, 12, 31}), moon::Phase::newMoon);
    double largest = 0;
    for (std::int64_t lunation = first; lunation <= last; ++lunation) {
        const double off =
            std::abs(elongationInLongitude(moon::phaseJde(lunation, moon::Phase::newMoon)));
        largest = std::max(largest, off);
        EXPECT_LT(off, toleranceDegrees) << lunation;
    }
    std::cout << "largest distance from conjunction: " << largest << " degrees\n";
}

}  // namespace
