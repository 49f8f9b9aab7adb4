// SPDX-License-Identifier: MIT
#include "astronomy/moon_phases.hpp"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "astronomy/delta_t.hpp"
#include "tidewell_dates.hpp"

namespace {

using tidewell_test::CivilDate;
using tidewell_test::julianDayNumber;

// Julian Days begin at noon, so the midnight that opens 1 January 1970 ends in .5, half a day
// before that date's whole day number, 2440588, which the code below uses for calendar days.
constexpr double unixEpochJulianDay = 2440587.5;

// The lunation of a phase near a Julian Day, from the mean month.
std::int64_t lunationNear(double julianDay, astronomy::Phase phase) {
    // k counts mean months from a new moon of January 2000. Taking off the phase's share of a
    // month before rounding leaves a value close to a whole number, so the true phase may stray
    // from the mean one without landing on a neighbouring lunation. For the new moon of February
    // 1977, k is -283.01, which gives -283.
    const double k = (julianDay - 2451550.09766) / 29.530588861;
    return std::llround(k - astronomy::phaseFraction(phase));
}

TEST(MoonPhases, NewMoonOfFebruary1977IsTheWorkedExample) {
    const double jde = astronomy::phaseJde(-283, astronomy::Phase::newMoon);
    // Half a unit of the fifth decimal, the last one the expected value has: 0.43 s.
    EXPECT_NEAR(jde, 2443192.65118, 0.5e-5);
    // 18 February 1977 at 3h37m42s dynamical time.
    const double secondOfDay = (jde - 2443192.5) * 86400;
    EXPECT_NEAR(secondOfDay, 3 * 3600 + 37 * 60 + 42, 1.0);
}

// The book's second example: the first last quarter of 2044, 21 January at 23h48m17s
// dynamical time.
TEST(MoonPhases, FirstLastQuarterOf2044IsTheWorkedExample) {
    const double jde = astronomy::phaseJde(544, astronomy::Phase::lastQuarter);
    EXPECT_NEAR(jde, 2467636.49186, 0.5e-5);
    // The phase falls late in the evening, just before the midnight at 2467636.5, so a day is
    // added to count from the midnight that opens 21 January: 0.99186 of a day is 85697 s, or
    // 23h48m17s.
    const double secondOfDay = (jde - 2467636.5 + 1) * 86400;
    EXPECT_NEAR(secondOfDay, 23 * 3600 + 48 * 60 + 17, 1.0);
}

TEST(MoonPhases, EachPhaseFollowsThePreviousByAQuarterOfAMonthOrSo) {
    const astronomy::Phase phases[] = {astronomy::Phase::newMoon, astronomy::Phase::firstQuarter,
                                       astronomy::Phase::fullMoon, astronomy::Phase::lastQuarter};
    // 1250 lunations are about 101 years, so the loop runs from about 1899 to 2101.
    for (std::int64_t lunation = -1250; lunation <= 1250; ++lunation) {
        // Starting from the last quarter of the lunation before also checks the step from one
        // lunation number to the next.
        double before = astronomy::phaseJde(lunation - 1, astronomy::Phase::lastQuarter);
        for (const astronomy::Phase phase : phases) {
            const double jde = astronomy::phaseJde(lunation, phase);
            // The quarters of a month run from about 6.4 to 8.3 days.
            EXPECT_GT(jde - before, 6.0) << lunation;
            EXPECT_LT(jde - before, 8.7) << lunation;
            before = jde;
        }
    }
}

// Published values of Delta T: before 1955 the historical reconstruction from eclipses and
// occultations, with its standard error as the tolerance (rounded to whole seconds, as
// published), and from 1910 on the yearly values measured at the start of each year by the
// time services, which the model follows to a fraction of a second.
TEST(MoonPhases, DeltaTAgreesWithPublishedValues) {
    struct Case {
        double year = 0;
        double deltaT = 0;
        double tolerance = 0;
    };
    const Case cases[] = {
        {-500, 17190, 430}, {0, 10580, 260},    {500, 5710, 160},   {1000, 1570, 55},
        {1100, 1090, 40},   {1200, 740, 30},    {1300, 490, 20},    {1400, 320, 20},
        {1500, 200, 20},    {1600, 120, 20},    {1700, 9, 5},       {1750, 13, 2},
        {1800, 14, 1},      {1850, 7, 1},       {1900, -3, 1},      {1910, 10.46, 0.5},
        {1920, 21.16, 0.5}, {1930, 24.02, 0.5}, {1940, 24.33, 0.5}, {1950, 29.15, 0.5},
        {1960, 33.15, 0.5}, {1970, 40.18, 0.5}, {1980, 50.54, 0.5}, {1990, 56.86, 0.5},
        {2000, 63.83, 0.5}, {2010, 66.07, 0.5}, {2020, 69.36, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(astronomy::deltaTSeconds(c.year), c.deltaT, c.tolerance) << c.year;
    }
}

TEST(MoonPhases, DeltaTHasNoStepAnywhere) {
    double before = astronomy::deltaTSeconds(-1999);
    // A 64th of a year is exact in binary, so the sum gathers no rounding error and the loop ends
    // on 3000 itself. The first pass compares the starting year with itself.
    for (double year = -1999; year <= 3000; year += 1.0 / 64) {
        const double now = astronomy::deltaTSeconds(year);
        EXPECT_NEAR(now, before, 2.0) << year;
        before = now;
    }
}

// One row of a table. The instant is kept twice: as date and second of day, to check the calendar
// day shown, and as Unix seconds, to measure differences.
struct ReferenceEvent {
    astronomy::Phase phase = astronomy::Phase::newMoon;
    CivilDate date;
    int secondOfDay = 0;
    double unixSeconds = 0;
};

astronomy::Phase phaseOfKind(const std::string& kind) {
    const std::map<std::string, astronomy::Phase> phases = {
        {"N", astronomy::Phase::newMoon},
        {"Q1", astronomy::Phase::firstQuarter},
        {"F", astronomy::Phase::fullMoon},
        {"Q3", astronomy::Phase::lastQuarter},
    };
    // A kind that is not in the map, such as the empty one a blank line gives, throws
    // std::out_of_range and fails the test instead of passing for some phase.
    return phases.at(kind);
}

std::vector<ReferenceEvent> referenceTable(const std::string& name) {
    // A file that cannot be opened gives an empty table and no error here; the tests notice it by
    // their least number of events.
    std::ifstream file(SOURCE_DIR "/tests/data/" + name);
    std::vector<ReferenceEvent> events;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with('#')) {
            continue;
        }
        ReferenceEvent event;
        std::string kind;
        char dash = 0;
        char colon = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::istringstream fields(line);
        // Each dash is read into a char first, or it would be taken for the minus sign of the
        // month or day. Numbers are read as decimal, so 08 is 8.
        fields >> kind >> event.date.year >> dash >> event.date.month >> dash >> event.date.day >>
            hour >> colon >> minute >> colon >> second;
        event.phase = phaseOfKind(kind);
        event.secondOfDay = hour * 3600 + minute * 60 + second;
        // Whole days since 1 January 1970, then the seconds of the day: 1 January 2000 has day
        // number 2451545, so its midnight is 10957 x 86400 = 946684800.
        event.unixSeconds = static_cast<double>((julianDayNumber(event.date) - 2440588) * 86400 +
                                                event.secondOfDay);
        events.push_back(event);
    }
    return events;
}

TEST(MoonPhases, AgreesWithTheReferenceTable) {
    const std::vector<ReferenceEvent> events = referenceTable("moon_phases_1700_2200.csv");
    ASSERT_GT(events.size(), 12000u);
    std::map<int, int> differences;  // whole seconds, program minus table: count
    int sameMinute = 0;
    double largestFrom1800To2060 = 0;
    for (const ReferenceEvent& event : events) {
        const double julianDay = event.unixSeconds / 86400 + unixEpochJulianDay;
        const std::int64_t lunation = lunationNear(julianDay, event.phase);
        const double computed = astronomy::phaseUnixSeconds(lunation, event.phase);
        const double difference = computed - event.unixSeconds;
        ++differences[static_cast<int>(std::lround(difference))];
        // Both instants are rounded to the nearest minute, so two that are only a second apart can
        // still count as different minutes.
        const auto tableMinute = std::lround(event.unixSeconds / 60);
        const auto shownMinute = std::lround(computed / 60);
        sameMinute += shownMinute == tableMinute ? 1 : 0;
        // Minutes before 1970 are negative, and floor keeps them on the right day: minute -1 gives
        // day 2440587, 31 December 1969, where cutting off the fraction would give 1 January 1970.
        const auto shownDay = static_cast<std::int64_t>(std::floor(shownMinute / 1440.0)) + 2440588;
        // Rounding alone can carry an instant this close to midnight into the next day: 23:59:40
        // is shown as 0:00, while the table's date is still the day before.
        const bool nearMidnight = event.secondOfDay < 60 || event.secondOfDay > 86400 - 60;
        if (!nearMidnight) {
            EXPECT_EQ(shownDay, julianDayNumber(event.date))
                << event.date.year << "-" << event.date.month << "-" << event.date.day;
        }
        if (event.date.year >= 1800 && event.date.year <= 2060) {
            largestFrom1800To2060 = std::max(largestFrom1800To2060, std::abs(difference));
        }
    }
    // What the model measures today, 35.5 s at most from 1800 to 2060 and 88.4 % on the same
    // minute, with a little room: a model that moves by some seconds shows here.
    EXPECT_LE(largestFrom1800To2060, 40.0);
    // 88 percent in whole-number arithmetic; 12500 events would need 11000.
    EXPECT_GE(sameMinute, static_cast<int>(events.size() * 880 / 1000));
    std::ostringstream histogram;
    for (const auto& [seconds, count] : differences) {
        histogram << seconds << ":" << count << " ";
    }
    std::cout << "same minute: " << sameMinute << " of " << events.size()
              << "\nlargest difference 1800-2060: " << largestFrom1800To2060 << " s"
              << "\nseconds program minus table, count: " << histogram.str() << "\n";
}

// Every phase from 1900 to 2100 within a minute of the independent ephemeris.
TEST(MoonPhases, AllFourPhasesFrom1900To2100AreWithinAMinuteOfTheReference) {
    std::vector<ReferenceEvent> events = referenceTable("moon_quarters_1900_2100.csv");
    for (const ReferenceEvent& event : referenceTable("moon_phases_1700_2200.csv")) {
        if (event.date.year >= 1900 && event.date.year <= 2100) {
            events.push_back(event);
        }
    }
    // 201 years hold about 2486 lunations, so four phases each make some 9944 events, and the
    // limit leaves little room for missing rows.
    ASSERT_GT(events.size(), 9900u);
    std::map<astronomy::Phase, double> largest;
    for (const ReferenceEvent& event : events) {
        const double julianDay = event.unixSeconds / 86400 + unixEpochJulianDay;
        const double computed =
            astronomy::phaseUnixSeconds(lunationNear(julianDay, event.phase), event.phase);
        const double difference = std::abs(computed - event.unixSeconds);
        largest[event.phase] = std::max(largest[event.phase], difference);
        EXPECT_LE(difference, 60.0)
            << event.date.year << "-" << event.date.month << "-" << event.date.day;
    }
    for (const auto& [phase, seconds] : largest) {
        std::cout << "phase " << astronomy::phaseFraction(phase) << ": largest difference "
                  << seconds << " s\n";
    }
}

// The geocentric ecliptic longitude of date, in degrees, of a position in ICRS axes.
double eclipticLongitude(double position[3], double tt1, double tt2) {
    double rotation[3][3];
    // The matrix turns ICRS axes to the mean ecliptic and equinox of date. Nutation is left out,
    // but it would shift the longitudes of Sun and Moon alike and so drops out of their
    // difference.
    eraEcm06(tt1, tt2, rotation);
    double ecliptic[3];
    eraRxp(rotation, position, ecliptic);
    return std::atan2(ecliptic[1], ecliptic[0]) * 180 / std::numbers::pi;
}

// The apparent difference of longitudes, Moon minus Sun, folded to -180..180, at an instant of
// terrestrial time.
double elongationInLongitude(double jde) {
    // Row 0 of each array receives a position and row 1 a velocity; only the positions are used.
    double moon[2][3];
    eraMoon98(jde, 0, moon);
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(jde, 0, heliocentric, barycentric);
    // The ephemeris gives the Earth as seen from the Sun; reversing the vector gives the Sun as
    // seen from the Earth.
    double sun[3] = {-heliocentric[0][0], -heliocentric[0][1], -heliocentric[0][2]};
    // Aberration moves the Sun back by 20.4898" / R; the Moon's own is well under an arcsecond.
    const double sunAberration = 20.4898 / 3600 / eraPm(sun);
    const double difference =
        eclipticLongitude(moon[0], jde, 0) - (eclipticLongitude(sun, jde, 0) - sunAberration);
    // Each longitude lies within -180..180, so their difference can leave that range: 170 minus
    // -179 is 349, which folds to -11.
    return std::remainder(difference, 360.0);
}

TEST(MoonPhases, SunAndMoonAreOppositeAtEachFullMoon) {
    // The Moon draws away from the Sun by 0.0085 degrees in a minute, on average.
    constexpr double toleranceDegrees = 0.0085;
    double largest = 0;
    // This is the full moon nearest to the date, so the range may begin or end some days outside
    // the two dates.
    const std::int64_t first =
        lunationNear(julianDayNumber({1900, 1, 1}), astronomy::Phase::fullMoon);
    const std::int64_t last =
        lunationNear(julianDayNumber({2100, 12, 31}), astronomy::Phase::fullMoon);
    for (std::int64_t lunation = first; lunation <= last; ++lunation) {
        // Close to opposition the folded angle may be 179.99 or -179.99. The inner absolute value
        // makes them one, and the outer one measures 0.01 from 180 on either side. The phase is
        // already in dynamical time, which the ephemeris takes, so Delta T plays no part.
        const double offOpposite = std::abs(std::abs(elongationInLongitude(astronomy::phaseJde(
                                                lunation, astronomy::Phase::fullMoon))) -
                                            180);
        largest = std::max(largest, offOpposite);
        EXPECT_LT(offOpposite, toleranceDegrees) << lunation;
    }
    std::cout << "largest distance from opposition: " << largest << " degrees\n";
}

TEST(MoonPhases, SunAndMoonMeetAtEachNewMoon) {
    constexpr double toleranceDegrees = 0.0085;
    const std::int64_t first =
        lunationNear(julianDayNumber({1900, 1, 1}), astronomy::Phase::newMoon);
    const std::int64_t last =
        lunationNear(julianDayNumber({2100, 12, 31}), astronomy::Phase::newMoon);
    double largest = 0;
    for (std::int64_t lunation = first; lunation <= last; ++lunation) {
        // At conjunction the angle is near 0, where folding makes no jump, so one absolute value
        // is enough.
        const double off = std::abs(
            elongationInLongitude(astronomy::phaseJde(lunation, astronomy::Phase::newMoon)));
        largest = std::max(largest, off);
        EXPECT_LT(off, toleranceDegrees) << lunation;
    }
    std::cout << "largest distance from conjunction: " << largest << " degrees\n";
}

}  // namespace
