// SPDX-License-Identifier: MIT
#include "astronomy/delta_t.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace astronomy {
namespace {

// Estimates Delta T in seconds by choosing between a table of yearly observations and a chain of
// polynomials. deltaTSeconds makes the choice: years within the table are interpolated, and the
// others go to polynomialDeltaT, whose result is then shifted for the decades after the table so
// that the curve continues from the last observation. The polynomial helper sums coefficients
// given lowest power first. Nothing here keeps state, so calls may come in any order.
double polynomial(double x, std::initializer_list<double> coefficients) {
    double sum = 0;
    double power = 1;
    for (const double coefficient : coefficients) {
        sum += coefficient * power;
        power *= x;
    }
    return sum;
}

// Delta T at the start of each year from 2005 to 2025, observed.
constexpr double firstObservedYear = 2005;
constexpr std::array<double, 21> observedDeltaT = {
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,
    68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14,
};
// Follows the size of the table, 2005 + 21 - 1 = 2025, so an added value also moves the year where
// the shifted polynomials take over.
constexpr double lastObservedYear = firstObservedYear + observedDeltaT.size() - 1;
constexpr double shiftGoneYear = 2100;

// The published polynomials for Delta T, -1999 to 3000 (and the outer parabola beyond).
double polynomialDeltaT(double y) {
    const auto outerParabola = [y] {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    };
    // The first match wins, so each test needs just its upper bound and the order must stay
    // ascending. Each piece has its own origin and scale for y, and its coefficients hold only
    // with those. A NaN fails every test and comes out of the last parabola as NaN.
    if (y < -500) {
        return outerParabola();
    }
    if (y < 500) {
        return polynomial(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                                    0.0090316521});
    }
    if (y < 1600) {
        return polynomial((y - 1000) / 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                             -0.005050998, 0.0083572073});
    }
    if (y < 1700) {
        return polynomial(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
    }
    if (y < 1800) {
        return polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
    }
    if (y < 1860) {
        return polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                     0.0000121272, -0.0000001699, 0.000000000875});
    }
    if (y < 1900) {
        return polynomial(y - 1860,
                          {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
    }
    if (y < 1920) {
        return polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    }
    if (y < 1941) {
        return polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    }
    if (y < 1961) {
        return polynomial(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
    }
    if (y < 1986) {
        return polynomial(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
    }
    if (y < 2005) {
        return polynomial(y - 2000,
                          {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    }
    if (y < 2050) {
        return polynomial(y - 2000, {62.92, 0.32217, 0.005589});
    }
    if (y < 2150) {
        // The linear part joins the pieces: at 2050 the parabola's 149.28 less 56.28 is 93.00,
        // where the previous polynomial ends, and at 2150 it reaches zero.
        return outerParabola() - 0.5628 * (2150 - y);
    }
    return outerParabola();
}

// Needs y of at least 2005, which deltaTSeconds checks, since a negative position has no valid
// index. For 2010.5 the position is 5.5, giving 66.07 + 0.5 * (66.32 - 66.07) = 66.195.
double observedDeltaTAt(double y) {
    const double position = y - firstObservedYear;
    const auto index = static_cast<std::size_t>(position);
    // The year 2025 gives index 20, the last entry, which has no right neighbour to interpolate
    // towards.
    if (index + 1 >= observedDeltaT.size()) {
        return observedDeltaT.back();
    }
    const double fraction = position - static_cast<double>(index);
    return observedDeltaT[index] + fraction * (observedDeltaT[index + 1] - observedDeltaT[index]);
}

}  // namespace

bool coversYear(double year) {
    return year >= firstCoveredYear && year <= lastCoveredYear;
}

double decimalYearOfJulianDate(double julianDate) {
    return 2000 + (julianDate - 2451544.5) / 365.2425;
}

double deltaTSeconds(double decimalYear) {
    if (decimalYear >= firstObservedYear && decimalYear <= lastObservedYear) {
        return observedDeltaTAt(decimalYear);
    }
    const double polynomialValue = polynomialDeltaT(decimalYear);
    if (decimalYear > lastObservedYear && decimalYear < shiftGoneYear) {
        // The polynomial gives about 74.47 at 2025 against 69.14 observed, an excess of 5.33. All
        // of it comes off at 2025, half at 2062.5 and none at 2100, so there is no jump at either
        // end.
        const double excess = polynomialDeltaT(lastObservedYear) - observedDeltaT.back();
        const double remaining = (shiftGoneYear - decimalYear) / (shiftGoneYear - lastObservedYear);
        return polynomialValue - excess * remaining;
    }
    return polynomialValue;
}

}  // namespace astronomy
