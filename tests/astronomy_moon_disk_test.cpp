// SPDX-License-Identifier: MIT
// The Moon's lit fraction, distance, apparent diameter and bright limb at 300 instants from
// 1900 to 2100 against the Swiss Ephemeris (swetest), and its altitude at places over the world
// against PyEphem (tests/data/make_moon_sky_tables.py).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "astronomy/angles.hpp"
#include "astronomy/illumination.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/rise_set.hpp"
#include "astronomy/sun_position.hpp"
#include "astronomy_reference_tables.hpp"
#include "calendar/unix_time.hpp"

namespace {

using namespace astronomy;

struct Worst {
    const char* what = "";
    double limit = 0;
    double worst = 0;
    void add(double difference) { worst = std::max(worst, std::abs(difference)); }
    ~Worst() {
        EXPECT_LE(worst, limit) << what;
        std::printf("%s: worst %.6g (limit %g)\n", what, worst, limit);
    }
};

TEST(MoonDisk, AgreesWithTheSwissEphemerisAndPyEphem) {
    const auto rows = astronomy_test::tableRows("moon_sky_positions.csv");
    ASSERT_EQ(rows.size(), 300u);
    Worst litPoints{"lit fraction, percentage points", 0.5};
    Worst distanceKm{"distance, km", 30};
    Worst diameterArcsec{"apparent diameter, arcseconds", 2};
    Worst brightLimbDeg{"bright limb, degrees", 2};
    Worst altitudeArcsec{"topocentric altitude, arcseconds", 20};
    for (const auto& row : rows) {
        const double jdUT = calendar::julianDateOfUnixSeconds(std::stod(row[0]));
        const double deltaT = astronomy_test::deltaTSecondsAt(jdUT);
        const double jdTT = ttOfUt(jdUT, deltaT);
        const MoonApparent moon = moonApparent(jdTT);
        const Illumination lit = illumination(moon, sunApparent(jdTT));
        litPoints.add(100 * (lit.litFraction - std::stod(row[1])));
        distanceKm.add(moon.distanceKm - std::stod(row[2]));
        diameterArcsec.add(3600 * (apparentDiameterDeg(moon.distanceKm) - std::stod(row[3])));
        // The limb's direction means little on a disk all lit or all dark.
        if (lit.litFraction > 0.01 && lit.litFraction < 0.99) {
            brightLimbDeg.add(signedDegrees(lit.brightLimbDeg - std::stod(row[4])));
        }
        const Place place{std::stod(row[5]), std::stod(row[6])};
        altitudeArcsec.add(3600 *
                           (moonSeenFrom(place, jdUT, deltaT).altitudeDeg - std::stod(row[7])));
    }
}

TEST(MoonDisk, WaxesFromNewToFullMoon) {
    // The new moon of 29 January 2025 at 12:36 UT and the full moon of 12 February at 13:53.
    const double newMoon = julianDayOfDate(2025, 1, 29.525);
    const double fullMoon = julianDayOfDate(2025, 2, 12.579);
    for (double jdUT = newMoon + 0.1; jdUT < fullMoon; jdUT += 0.5) {
        const double jdTT = ttOfUt(jdUT, 69);
        EXPECT_TRUE(illumination(moonApparent(jdTT), sunApparent(jdTT)).waxing) << jdUT;
    }
    const double jdTT = ttOfUt(fullMoon + 0.2, 69);
    EXPECT_FALSE(illumination(moonApparent(jdTT), sunApparent(jdTT)).waxing);
}

}  // namespace
