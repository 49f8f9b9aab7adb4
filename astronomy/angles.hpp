// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <numbers>

// Angles in degrees, as the published series give them, with the trigonometric functions that
// take and give degrees.
namespace astronomy {

inline constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// Into [0, 360).  The series' arguments reach 10^6 degrees, where a sine loses digits unless
// the whole turns come off first.
inline double reduceDegrees(double degrees) {
    return degrees - 360.0 * std::floor(degrees / 360.0);
}

// An angle in degrees as radians from 0 up to a whole turn.
inline double reducedRadians(double degrees) {
    return reduceDegrees(degrees) / degreesPerRadian;
}
// Into [-180, 180).
inline double signedDegrees(double degrees) {
    return reduceDegrees(degrees + 180.0) - 180.0;
}

inline double sinDeg(double degrees) {
    return std::sin(reducedRadians(degrees));
}
inline double cosDeg(double degrees) {
    return std::cos(reducedRadians(degrees));
}
inline double atan2Deg(double y, double x) {
    return std::atan2(y, x) * degreesPerRadian;
}
inline double asinDeg(double value) {
    return std::asin(value) * degreesPerRadian;
}

inline constexpr double degreesOfArcseconds(double arcseconds) {
    return arcseconds / 3600.0;
}

}  // namespace astronomy
