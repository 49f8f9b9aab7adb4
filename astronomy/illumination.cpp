// SPDX-License-Identifier: MIT
#include "astronomy/illumination.hpp"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.hpp"

namespace astronomy {

Illumination illumination(const Equatorial& moon, double moonDistanceKm, const Equatorial& sun,
                          double sunDistanceKm) {
    const double raDifference = sun.rightAscensionDeg - moon.rightAscensionDeg;
    const double cosSunDec = cosDeg(sun.declinationDeg);
    const double cosElongation = sinDeg(sun.declinationDeg) * sinDeg(moon.declinationDeg) +
                                 cosSunDec * cosDeg(moon.declinationDeg) * cosDeg(raDifference);
    const double sinElongation = std::sqrt(std::max(0.0, 1 - cosElongation * cosElongation));
    const double phaseAngle =
        atan2Deg(sunDistanceKm * sinElongation, moonDistanceKm - sunDistanceKm * cosElongation);

    // The Moon east of the Sun, less than half a turn: the lit part grows.
    const double eastOfSun = reduceDegrees(-raDifference);
    return {(1 + cosDeg(phaseAngle)) / 2, phaseAngle, eastOfSun > 0 && eastOfSun < 180,
            positionAngleDeg(moon, sun)};
}

Illumination illumination(const MoonApparent& moon, const SunApparent& sun) {
    return illumination(moon.equatorial, moon.distanceKm, sun.equatorial,
                        sun.distanceAu * kilometresPerAu);
}

// The mean radius of the Moon, 1737.4 km, seen at the distance.
double apparentDiameterDeg(double distanceKm) {
    constexpr double moonRadiusKm = 1737.4;
    // An arcsine, as the line of sight touches the sphere: 384400 km gives about 0.518 degrees. A
    // distance below the radius gives NaN.
    return 2 * asinDeg(moonRadiusKm / distanceKm);
}

}  // namespace astronomy
