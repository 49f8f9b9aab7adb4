// SPDX-License-Identifier: MIT
// Nutation, the obliquity of the ecliptic and sidereal time against ERFA's full IAU 1980
// nutation series, its obliquity and its sidereal times, over 1800-2200.

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astronomy/angles.hpp"
#include "astronomy/coordinates.hpp"
#include "astronomy/nutation.hpp"

namespace {

using namespace astronomy;

constexpr double arcsecondsPerRadian = 3600 * 180 / std::numbers::pi;

TEST(Nutation, FourTermsStayWithinTheirStatedAccuracyOfTheFullSeries) {
    double worstLongitude = 0;
    double worstObliquity = 0;
    for (double jd = 2378496.5; jd < 2524593.5; jd += 97.3) {
        double longitudeRad = 0;
        double obliquityRad = 0;
        eraNut80(jd, 0, &longitudeRad, &obliquityRad);
        const Nutation n = nutation(jd);
        worstLongitude = std::max(
            worstLongitude, std::abs(n.longitudeDeg * 3600 - longitudeRad * arcsecondsPerRadian));
        worstObliquity = std::max(
            worstObliquity, std::abs(n.obliquityDeg * 3600 - obliquityRad * arcsecondsPerRadian));
        EXPECT_NEAR(n.meanObliquityDeg * 3600, eraObl80(jd, 0) * arcsecondsPerRadian, 0.001);
    }
    EXPECT_LE(worstLongitude, 0.6);
    EXPECT_LE(worstObliquity, 0.2);
}

TEST(SiderealTime, MeanAndApparentFollowTheEarthsTurning) {
    for (double jd = 2378496.5; jd < 2524593.5; jd += 97.31) {
        const double meanDeg = eraGmst82(jd, 0) * degreesPerRadian;
        EXPECT_NEAR(signedDegrees(meanSiderealTimeDeg(jd) - meanDeg) * 240, 0, 0.0005) << jd;
        const double apparentDeg = eraGst94(jd, 0) * degreesPerRadian;
        // Half an arcsecond of nutation in longitude is 0.03 s of time.
        EXPECT_NEAR(signedDegrees(apparentSiderealTimeDeg(jd) - apparentDeg) * 240, 0, 0.04) << jd;
    }
}

}  // namespace
