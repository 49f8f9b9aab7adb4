// SPDX-License-Identifier: MIT
#pragma once

// The mean elements of a lunation, from which the series for the phases of the Moon and for
// lunar eclipses both start (Meeus, Astronomical Algorithms, ch. 49).
namespace astronomy {

inline constexpr double meanSynodicMonthDays = 29.530588861;
// The mean new moon of lunation 0, 6 January 2000, in dynamical time.
inline constexpr double firstNewMoonOf2000Jde = 2451550.09766;
inline constexpr double lunationsPerJulianCentury = 1236.85;

// The elements at k, the lunation and the fraction of it that names the phase (0 new moon,
// 0.25 first quarter, 0.5 full moon, 0.75 last quarter); angles in degrees.
struct LunationElements {
    double k = 0;
    double t = 0;        // Julian centuries from J2000.0
    double meanJde = 0;  // the mean phase
    double e = 0;        // the eccentricity factor of the Earth's orbit
    double m = 0;        // the Sun's mean anomaly
    double mPrime = 0;   // the Moon's
    double f = 0;        // the Moon's argument of latitude
    double node = 0;     // the longitude of the Moon's ascending node
};

LunationElements lunationElements(double k);

}  // namespace astronomy
