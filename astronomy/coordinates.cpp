// SPDX-License-Identifier: MIT
#include "astronomy/coordinates.hpp"

#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/nutation.hpp"

namespace astronomy {

Equatorial equatorialOfEcliptic(const Ecliptic& ecliptic, double obliquityDeg) {
    const double sinLon = sinDeg(ecliptic.longitudeDeg);
    const double cosLat = cosDeg(ecliptic.latitudeDeg);
    const double sinLat = sinDeg(ecliptic.latitudeDeg);
    const double cosObl = cosDeg(obliquityDeg);
    const double sinObl = sinDeg(obliquityDeg);
    // tan beta times cos beta: the form that also holds at the poles.
    const double y = cosLat * sinLon * cosObl - sinLat * sinObl;
    const double x = cosLat * cosDeg(ecliptic.longitudeDeg);
    return {reduceDegrees(atan2Deg(y, x)), asinDeg(sinLat * cosObl + cosLat * sinObl * sinLon)};
}

Ecliptic eclipticOfEquatorial(const Equatorial& equatorial, double obliquityDeg) {
    const double sinRa = sinDeg(equatorial.rightAscensionDeg);
    const double cosDec = cosDeg(equatorial.declinationDeg);
    const double sinDec = sinDeg(equatorial.declinationDeg);
    const double cosObl = cosDeg(obliquityDeg);
    const double sinObl = sinDeg(obliquityDeg);
    const double y = cosDec * sinRa * cosObl + sinDec * sinObl;
    const double x = cosDec * cosDeg(equatorial.rightAscensionDeg);
    return {reduceDegrees(atan2Deg(y, x)), asinDeg(sinDec * cosObl - cosDec * sinObl * sinRa)};
}

double meanSiderealTimeDeg(double jdUT) {
    const double t = julianCenturiesSinceJ2000(jdUT);
    return reduceDegrees(280.46061837 + 360.98564736629 * (jdUT - j2000JulianDay) +
                         t * t * (0.000387933 - t / 38710000));
}

// Nutation is taken at the UT instant: the minute or so of Delta T moves it by 10^-7 degree.
double apparentSiderealTimeDeg(double jdUT) {
    const Nutation n = nutation(jdUT);
    return reduceDegrees(meanSiderealTimeDeg(jdUT) + n.longitudeDeg * cosDeg(n.trueObliquityDeg()));
}

double hourAngleDeg(double apparentSiderealDeg, const Place& place, double rightAscensionDeg) {
    return signedDegrees(apparentSiderealDeg + place.longitudeDeg - rightAscensionDeg);
}

Horizontal horizontalOf(double hourAngleDeg, double declinationDeg, double latitudeDeg) {
    const double sinLat = sinDeg(latitudeDeg);
    const double cosLat = cosDeg(latitudeDeg);
    const double sinDec = sinDeg(declinationDeg);
    const double cosDec = cosDeg(declinationDeg);
    const double cosH = cosDeg(hourAngleDeg);
    // Measured from the south, westward; the azimuth from the north is half a turn on.
    const double fromSouth =
        atan2Deg(cosDec * sinDeg(hourAngleDeg), cosDec * cosH * sinLat - sinDec * cosLat);
    return {reduceDegrees(fromSouth + 180), asinDeg(sinLat * sinDec + cosLat * cosDec * cosH)};
}

TopocentricPlace topocentricOf(double hourAngleDeg, double declinationDeg, double parallaxDeg,
                               double latitudeDeg, double heightMetres) {
    // The place's geocentric latitude and distance from the Earth's centre, in equatorial
    // radii, on the reference ellipsoid.
    constexpr double polarOverEquatorial = 0.99664719;
    constexpr double equatorialRadiusMetres = 6378140;
    const double u = atan2Deg(polarOverEquatorial * sinDeg(latitudeDeg), cosDeg(latitudeDeg));
    const double height = heightMetres / equatorialRadiusMetres;
    const double rhoSin = polarOverEquatorial * sinDeg(u) + height * sinDeg(latitudeDeg);
    const double rhoCos = cosDeg(u) + height * cosDeg(latitudeDeg);
    const double sinParallax = sinDeg(parallaxDeg);
    const double cosDec = cosDeg(declinationDeg);
    const double denominator = cosDec - rhoCos * sinParallax * cosDeg(hourAngleDeg);
    const double shiftDeg = atan2Deg(-rhoCos * sinParallax * sinDeg(hourAngleDeg), denominator);
    const double declination =
        atan2Deg((sinDeg(declinationDeg) - rhoSin * sinParallax) * cosDeg(shiftDeg), denominator);
    return {signedDegrees(hourAngleDeg - shiftDeg), declination};
}

double parallacticAngleDeg(double hourAngleDeg, double declinationDeg, double latitudeDeg) {
    // The published tan q with both sides times cos(latitude), which holds at the poles too.
    const double cosLat = cosDeg(latitudeDeg);
    return atan2Deg(sinDeg(hourAngleDeg) * cosLat,
                    sinDeg(latitudeDeg) * cosDeg(declinationDeg) -
                        cosLat * sinDeg(declinationDeg) * cosDeg(hourAngleDeg));
}

// Both from the two components of the direction to the second place in the tangent plane at
// the first, which keep small separations exact.
double separationDeg(const Equatorial& a, const Equatorial& b) {
    const double raDifference = b.rightAscensionDeg - a.rightAscensionDeg;
    const double east = cosDeg(b.declinationDeg) * sinDeg(raDifference);
    const double north = sinDeg(b.declinationDeg) * cosDeg(a.declinationDeg) -
                         cosDeg(b.declinationDeg) * sinDeg(a.declinationDeg) * cosDeg(raDifference);
    const double along = sinDeg(a.declinationDeg) * sinDeg(b.declinationDeg) +
                         cosDeg(a.declinationDeg) * cosDeg(b.declinationDeg) * cosDeg(raDifference);
    return atan2Deg(std::hypot(east, north), along);
}

double positionAngleDeg(const Equatorial& from, const Equatorial& to) {
    const double raDifference = to.rightAscensionDeg - from.rightAscensionDeg;
    return reduceDegrees(atan2Deg(
        cosDeg(to.declinationDeg) * sinDeg(raDifference),
        sinDeg(to.declinationDeg) * cosDeg(from.declinationDeg) -
            cosDeg(to.declinationDeg) * sinDeg(from.declinationDeg) * cosDeg(raDifference)));
}

}  // namespace astronomy
