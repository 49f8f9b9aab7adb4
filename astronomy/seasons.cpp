// SPDX-License-Identifier: MIT
#include "astronomy/seasons.hpp"

#include <array>
#include <cstddef>

#include "astronomy/angles.hpp"
#include "astronomy/delta_t.hpp"
#include "astronomy/julian_day.hpp"
#include "calendar/unix_time.hpp"

namespace astronomy {
namespace {

// The mean instant's polynomial in thousands of years, for one equinox or solstice.
using MeanInstant = std::array<double, 5>;

// Years -1000 to 1000, Y = year / 1000.
constexpr std::array<MeanInstant, 4> earlyMeanInstants = {{
    {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
}};
// Years 1000 to 3000, Y = (year - 2000) / 1000.
constexpr std::array<MeanInstant, 4> lateMeanInstants = {{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
}};
// Year 1000 is in both ranges; the `>=` in meanInstantJde gives it to the late table, where Y =
// -1.
constexpr int firstLateYear = 1000;

// One periodic term: A cos(B + C T), A in hundred-thousandths of a day.
struct PeriodicTerm {
    double a = 0;
    double b = 0;
    // Degrees per Julian century; B is in degrees, the phase at T = 0 (J2000).
    double c = 0;
};
// Largest amplitude first. The amplitudes add up to 1978, so the whole correction stays within
// 0.01978 day, about 28 minutes, before the division in seasonPointJde.
constexpr std::array<PeriodicTerm, 24> periodicTerms = {{
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
}};

double meanInstantJde(int year, SeasonPoint point) {
    const bool late = year >= firstLateYear;
    // The enumerator's value is the row number, so the rows of both tables must keep the order of
    // SeasonPoint.
    const MeanInstant& polynomial =
        (late ? lateMeanInstants : earlyMeanInstants)[static_cast<std::size_t>(point)];
    // Both branches become double before the division, so no fraction is lost: 2026 gives 0.026
    // and -500 gives -0.5.
    const double y = (late ? year - 2000.0 : year) / 1000.0;
    return polynomial[0] +
           y * (polynomial[1] + y * (polynomial[2] + y * (polynomial[3] + y * polynomial[4])));
}

}  // namespace

double seasonPointJde(int year, SeasonPoint point) {
    const double meanJde = meanInstantJde(year, point);
    // T comes from the mean instant, not the corrected one, so a single pass is enough.
    const double t = julianCenturiesSinceJ2000(meanJde);
    const double w = 35999.373 * t - 2.47;
    // Stays between about 0.967 and 1.034, so the division below cannot meet zero.
    const double lambdaChange = 1 + 0.0334 * cosDeg(w) + 0.0007 * cosDeg(2 * w);
    double sum = 0;
    for (const PeriodicTerm& term : periodicTerms) {
        sum += term.a * cosDeg(term.b + term.c * t);
    }
    return meanJde + 0.00001 * sum / lambdaChange;
}

double seasonPointUnixSeconds(int year, SeasonPoint point) {
    const double jde = seasonPointJde(year, point);
    // Delta T is taken for the instant itself rather than the whole year, and is removed first
    // because Unix time counts from UT.
    return calendar::unixSecondsOfJulianDate(
        utOfTt(jde, deltaTSeconds(decimalYearOfJulianDate(jde))));
}

}  // namespace astronomy
