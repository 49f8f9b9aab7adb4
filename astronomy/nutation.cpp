// SPDX-License-Identifier: MIT
#include "astronomy/nutation.hpp"

#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"

namespace astronomy {

// The polynomial is in arcseconds, with t in Julian centuries; at t = 0 it gives 84381.448 / 3600,
// about 23.43929 degrees.
double meanObliquityDeg(double jdTT) {
    const double t = julianCenturiesSinceJ2000(jdTT);
    return degreesOfArcseconds(84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813)));
}

Nutation nutation(double jdTT) {
    const double t = julianCenturiesSinceJ2000(jdTT);
    // Degrees, not reduced to one turn; the innermost t / 450000 becomes the cubic term once
    // multiplied out.
    const double node = 125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000));
    const double sunLongitude = 280.4665 + 36000.7698 * t;
    const double moonLongitude = 218.3165 + 481267.8813 * t;
    // Sines for the longitude, cosines for the obliquity, both in arcseconds. The longitude part
    // cannot exceed 17.20 + 1.32 + 0.23 + 0.21 = 18.96 arcseconds.
    const double longitudeArcsec = -17.20 * sinDeg(node) - 1.32 * sinDeg(2 * sunLongitude) -
                                   0.23 * sinDeg(2 * moonLongitude) + 0.21 * sinDeg(2 * node);
    const double obliquityArcsec = 9.20 * cosDeg(node) + 0.57 * cosDeg(2 * sunLongitude) +
                                   0.10 * cosDeg(2 * moonLongitude) - 0.09 * cosDeg(2 * node);
    return {degreesOfArcseconds(longitudeArcsec), degreesOfArcseconds(obliquityArcsec),
            meanObliquityDeg(jdTT)};
}

}  // namespace astronomy
