// SPDX-License-Identifier: MIT
#include "astronomy/sun_position.hpp"

#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/nutation.hpp"

namespace astronomy {

// Works out polynomials in t, the Julian centuries since J2000, then adds the equation of centre
// to the mean anomaly for the distance and to the mean longitude for the direction. Angles are in
// degrees and may span many turns until reduceDegrees brings the longitude into range. The
// longitude and the corrected obliquity then give the equatorial place.
SunApparent sunApparent(double jdTT) {
    const double t = julianCenturiesSinceJ2000(jdTT);
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - t * 0.0001537);
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * sinDeg(meanAnomaly) +
                          (0.019993 - 0.000101 * t) * sinDeg(2 * meanAnomaly) +
                          0.000289 * sinDeg(3 * meanAnomaly);
    const double trueAnomaly = meanAnomaly + centre;
    const double distanceAu =
        1.000001018 * (1 - eccentricity * eccentricity) / (1 + eccentricity * cosDeg(trueAnomaly));
    const double node = 125.04 - 1934.136 * t;
    const double longitude =
        reduceDegrees(meanLongitude + centre - 0.00569 - 0.00478 * sinDeg(node));
    const double obliquity = meanObliquityDeg(jdTT) + 0.00256 * cosDeg(node);
    // The second coordinate is 0 because the Sun is taken to lie on the ecliptic.
    return {longitude, distanceAu, equatorialOfEcliptic({longitude, 0}, obliquity)};
}

}  // namespace astronomy
