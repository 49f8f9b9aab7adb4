// SPDX-License-Identifier: MIT
#pragma once

// The equinoxes and solstices: the instants at which the Sun's apparent longitude is 0, 90,
// 180 and 270 degrees (Meeus, Astronomical Algorithms, ch. 27: the mean instants of the
// year's polynomials with the periodic terms of the Sun's perturbed motion; within a minute of
// the full theory from 1000 to 3000).
namespace astronomy {

// In the order of the year, each named by its month.
enum class SeasonPoint { marchEquinox, juneSolstice, septemberEquinox, decemberSolstice };

// The Julian Ephemeris Day (dynamical time) of the year's equinox or solstice.
double seasonPointJde(int year, SeasonPoint point);

// The same instant in UT, in Unix seconds (not rounded), by the model of Delta T.
double seasonPointUnixSeconds(int year, SeasonPoint point);

}  // namespace astronomy
