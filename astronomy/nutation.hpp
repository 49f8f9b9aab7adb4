// SPDX-License-Identifier: MIT
#pragma once

// Nutation and the obliquity of the ecliptic: the four-term nutation (about 0.5" in longitude,
// 0.1" in obliquity) and the mean obliquity of the IAU polynomial.
namespace astronomy {

struct Nutation {
    double longitudeDeg = 0;      // delta psi
    double obliquityDeg = 0;      // delta epsilon
    double meanObliquityDeg = 0;  // epsilon0
    double trueObliquityDeg() const { return meanObliquityDeg + obliquityDeg; }
};

Nutation nutation(double jdTT);
double meanObliquityDeg(double jdTT);

}  // namespace astronomy
