// SPDX-License-Identifier: MIT
#pragma once

#include "astronomy/moon_position.hpp"
#include "astronomy/sun_position.hpp"

// The lit part of the Moon seen from the Earth's centre: the phase angle from the apparent
// places of the Sun and the Moon, the illuminated fraction, and the position angle of the
// bright limb.
namespace astronomy {

struct Illumination {
    double litFraction = 0;    // 0 to 1
    double phaseAngleDeg = 0;  // Sun-Moon-Earth, 0 to 180
    bool waxing = false;       // the Moon east of the Sun: the lit part grows
    // The position angle of the middle of the bright limb, from the disk's north point
    // through east, [0, 360): about 270 for a waxing Moon, 90 for a waning one.
    double brightLimbDeg = 0;
};

Illumination illumination(const MoonApparent& moon, const SunApparent& sun);
// The same from apparent right ascensions and declinations and distances.
Illumination illumination(const Equatorial& moon, double moonDistanceKm, const Equatorial& sun,
                          double sunDistanceKm);

// The angle the Moon's disk fills, seen from the Earth's centre.
double apparentDiameterDeg(double distanceKm);

}  // namespace astronomy
