// SPDX-License-Identifier: MIT
#pragma once

#include "astronomy/coordinates.hpp"

// The Sun's apparent position from its mean elements and the equation of centre, with
// aberration and the main term of nutation: about 0.01 degree.
namespace astronomy {

struct SunApparent {
    double longitudeDeg = 0;  // apparent ecliptic longitude, [0, 360)
    double distanceAu = 0;
    Equatorial equatorial;
};

SunApparent sunApparent(double jdTT);

inline constexpr double kilometresPerAu = 149597870.0;

}  // namespace astronomy
