// SPDX-License-Identifier: MIT
#pragma once

// Delta T = TD - UT, the difference between dynamical time and the time of the Earth's turning.

namespace astronomy {

// The years the model covers: the span of the Delta T polynomials.  Outside it the polynomials
// still give numbers, but Delta T is then a guess of days.
inline constexpr int firstCoveredYear = -1999;
inline constexpr int lastCoveredYear = 3000;
bool coversYear(double year);

// The decimal year of a Julian Date, in mean Gregorian years from the start of 2000.
double decimalYearOfJulianDate(double julianDate);

// Delta T in seconds at a decimal year: the published polynomials, but observed yearly values
// from 2005 to 2025, and after 2025 the polynomials shifted by their 2025 excess, the shift
// fading out linearly by 2100.
double deltaTSeconds(double decimalYear);

}  // namespace astronomy
