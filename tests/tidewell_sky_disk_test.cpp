// SPDX-License-Identifier: MIT
// The sky page's disk stands as the place sees it: its bright limb's angle from the direction
// of the zenith, counter-clockwise, is the bright limb's position angle less the parallactic
// angle (Meeus, Astronomical Algorithms, 48.5 and 14.1).  The references are those two angles
// from PyEphem 4.1.4's apparent geocentric places of the Sun and the Moon and its apparent
// sidereal time at the place.

#include <gtest/gtest.h>

#include <cmath>

#include "tidewell/facts/sky_facts.hpp"

namespace {

struct LimbCase {
    const char* place;
    double latitudeDeg;
    double longitudeDeg;
    double unixSeconds;
    double brightLimbUpDeg;
};

// How far apart two angles are, the short way round.
double angleBetween(double a, double b) {
    const double difference = std::fmod(std::abs(a - b), 360.0);
    return std::min(difference, 360 - difference);
}

TEST(SkyDisk, TheBrightLimbStandsAsThePlaceSeesIt) {
    for (const LimbCase& c : {
             // 9 March 2026 21:00 UT, a waning gibbous Moon: position angle 103.27, parallactic
             // angle 113.42.
             LimbCase{"Sydney", -33.8667, 151.2167, 1773090000, 349.84},
             // 15 January 2027 17:00 UT, first quarter: 247.82 and 3.20.
             LimbCase{"Berlin", 52.5, 13.3667, 1800032400, 244.62},
             // 14 May 2026 22:00 UT, a thin crescent low in the north: 76.32 and -6.13.
             LimbCase{"Tromso", 69.65, 18.95, 1778796000, 82.45},
             // 20 August 2026 01:30 UT, first quarter near the equator: 284.02 and 63.61.
             LimbCase{"Quito", -0.22, -78.5, 1787189400, 220.41},
             // 2 November 2026 12:00 UT, a waning Moon: 108.13 and -54.75.
             LimbCase{"Los Angeles", 34.05, -118.24, 1793620800, 162.88},
         }) {
        tidewell::ObserverPlace place;
        place.where = {c.latitudeDeg, c.longitudeDeg};
        const tidewell::DiskFacts disk = tidewell::diskAt(place, c.unixSeconds);
        EXPECT_LT(angleBetween(disk.brightLimbUpDeg, c.brightLimbUpDeg), 0.5)
            << c.place << ": " << disk.brightLimbUpDeg;
    }
}

// Without a place the angle is the position angle itself, from the north celestial pole.
TEST(SkyDisk, WithoutAPlaceTheBrightLimbIsFromNorth) {
    const tidewell::DiskFacts disk = tidewell::diskAt(std::nullopt, 1800032400);
    EXPECT_LT(angleBetween(disk.brightLimbUpDeg, 247.82), 0.5) << disk.brightLimbUpDeg;
}

}  // namespace
