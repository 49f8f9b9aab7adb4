// SPDX-License-Identifier: MIT
#pragma once

// The Moon's geocentric position from the truncated lunar series (the 60 + 60 periodic terms
// for longitude, distance and latitude with the additive terms of Venus, Jupiter and the
// Earth's flattening).  Against modern ephemerides over 1800-2200: about 10" in longitude,
// 3" in latitude and 10 km in distance.
#include "astronomy/coordinates.hpp"

namespace astronomy {

struct MoonGeocentric {
    double longitudeDeg = 0;  // ecliptic, mean equinox of date, no nutation; [0, 360)
    double latitudeDeg = 0;
    double distanceKm = 0;   // centre of the Earth to centre of the Moon
    double parallaxDeg = 0;  // equatorial horizontal parallax
};

MoonGeocentric moonGeocentric(double jdTT);

// The apparent place: the longitude with nutation (the mean longitude of the series already
// holds the light time), on the true equator and equinox of date.
struct MoonApparent {
    Ecliptic ecliptic;
    Equatorial equatorial;
    double distanceKm = 0;
    double parallaxDeg = 0;
};

MoonApparent moonApparent(double jdTT);

}  // namespace astronomy
