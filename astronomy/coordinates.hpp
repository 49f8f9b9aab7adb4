// SPDX-License-Identifier: MIT
#pragma once

// Turning positions between the ecliptic, the equator and a place's horizon, and the
// sidereal time that ties the equator to the Earth.
namespace astronomy {

struct Equatorial {
    double rightAscensionDeg = 0;  // [0, 360)
    double declinationDeg = 0;
};

struct Ecliptic {
    double longitudeDeg = 0;  // [0, 360)
    double latitudeDeg = 0;
};

// A place on the Earth at sea level: north and east positive.
struct Place {
    double latitudeDeg = 0;
    double longitudeDeg = 0;
};

struct Horizontal {
    double azimuthDeg = 0;  // from north through east, [0, 360)
    double altitudeDeg = 0;
};

Equatorial equatorialOfEcliptic(const Ecliptic& ecliptic, double obliquityDeg);
Ecliptic eclipticOfEquatorial(const Equatorial& equatorial, double obliquityDeg);

// Greenwich sidereal time in degrees, [0, 360): the mean one, and the apparent one, which adds
// the nutation in longitude projected on the equator.
double meanSiderealTimeDeg(double jdUT);
double apparentSiderealTimeDeg(double jdUT);

// The local hour angle, west of the meridian positive, [-180, 180).
double hourAngleDeg(double apparentSiderealDeg, const Place& place, double rightAscensionDeg);

Horizontal horizontalOf(double hourAngleDeg, double declinationDeg, double latitudeDeg);

// The place of a body seen from the place rather than from the Earth's centre, for a body of
// the given equatorial horizontal parallax: its hour angle and declination.  The place is at
// sea level unless a height is given.
struct TopocentricPlace {
    double hourAngleDeg = 0;
    double declinationDeg = 0;
};
TopocentricPlace topocentricOf(double hourAngleDeg, double declinationDeg, double parallaxDeg,
                               double latitudeDeg, double heightMetres = 0);

// The angle at the body between the directions to the north celestial pole and to the zenith;
// negative before the meridian, positive after.
double parallacticAngleDeg(double hourAngleDeg, double declinationDeg, double latitudeDeg);

// The angle between two places on the sky, [0, 180] (Meeus, ch. 17), and the direction of the
// second from the first, north through east, [0, 360) (Meeus, 48.5).
double separationDeg(const Equatorial& a, const Equatorial& b);
double positionAngleDeg(const Equatorial& from, const Equatorial& to);

}  // namespace astronomy
