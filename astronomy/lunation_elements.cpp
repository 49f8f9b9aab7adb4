// SPDX-License-Identifier: MIT
#include "astronomy/lunation_elements.hpp"

namespace astronomy {

// Evaluates each element as a polynomial, its main term in k and small corrections in powers of t.
// Angles are not reduced to one turn: f is 160.7108 + 195.3353 = 356.0461 at k = 0.5 and passes
// 360 soon after.
LunationElements lunationElements(double k) {
    const double t = k / lunationsPerJulianCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    return {
        k,
        t,
        firstNewMoonOf2000Jde + meanSynodicMonthDays * k + 0.00015437 * t2 - 0.000000150 * t3 +
            0.00000000073 * t4,
        1 - 0.002516 * t - 0.0000074 * t2,
        2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3,
        201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4,
        160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4,
        124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3,
    };
}

}  // namespace astronomy
