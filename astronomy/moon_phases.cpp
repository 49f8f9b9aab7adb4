// SPDX-License-Identifier: MIT
#include "astronomy/moon_phases.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "astronomy/angle_multiples.hpp"
#include "astronomy/angles.hpp"
#include "astronomy/delta_t.hpp"
#include "calendar/unix_time.hpp"

namespace astronomy {
namespace {

// Computes when new and full moons happen, by correcting an evenly spaced mean phase with a series
// of sine terms. phaseJde does this in dynamical time for a numbered lunation, and
// phaseUnixSeconds takes off Delta T and converts the result to Unix seconds. meanLunationAt goes
// the other way, from Unix seconds to a fractional lunation, but by the mean spacing alone. All
// three count from the same new moon, so their lunation numbers agree.
constexpr double meanSynodicMonthDays = 29.530588861;
constexpr double firstNewMoonOf2000Jde = 2451550.09766;
constexpr double lunationsPerJulianCentury = 1236.85;

// Whole turns taken off first, so that the sines of far lunations' large angles stay precise
// (and fast: fmod would cost more than the sine).
double radians(double degrees) {
    return reduceDegrees(degrees) * (std::numbers::pi / 180.0);
}

// One periodic term: the coefficients for new and full moon, the power of E it carries and its
// argument as multiples of M (the Sun's mean anomaly), M' (the Moon's), F (the Moon's argument
// of latitude) and the node's longitude.
struct PeriodicTerm {
    double newMoon = 0;
    double fullMoon = 0;
    // Used as an index into powersOfE in phaseJde, so it must be 0, 1 or 2.
    int powerOfE = 0;
    // This and the three multiples after it must stay within -4 to 4, the range AngleMultiples
    // stores; its lookup does not check. The last row of the table, with 4 M', already reaches the
    // limit.
    int m = 0;
    int mPrime = 0;
    int f = 0;
    int node = 0;
};

// Coefficients are in days. The row with +0.00739 and multiples -1 and 1 stands for 0.00739 * E *
// sin(M' - M) at a new moon, and for 0.00734 times the same at a full moon.
constexpr std::array<PeriodicTerm, 25> periodicTerms = {{
    {-0.40720, -0.40614, 0, 0, 1, 0, 0},   {+0.17241, +0.17302, 1, 1, 0, 0, 0},
    {+0.01608, +0.01614, 0, 0, 2, 0, 0},   {+0.01039, +0.01043, 0, 0, 0, 2, 0},
    {+0.00739, +0.00734, 1, -1, 1, 0, 0},  {-0.00514, -0.00515, 1, 1, 1, 0, 0},
    {+0.00208, +0.00209, 2, 2, 0, 0, 0},   {-0.00111, -0.00111, 0, 0, 1, -2, 0},
    {-0.00057, -0.00057, 0, 0, 1, 2, 0},   {+0.00056, +0.00056, 1, 1, 2, 0, 0},
    {-0.00042, -0.00042, 0, 0, 3, 0, 0},   {+0.00042, +0.00042, 1, 1, 0, 2, 0},
    {+0.00038, +0.00038, 1, 1, 0, -2, 0},  {-0.00024, -0.00024, 1, -1, 2, 0, 0},
    {-0.00017, -0.00017, 0, 0, 0, 0, 1},   {-0.00007, -0.00007, 0, 2, 1, 0, 0},
    {+0.00004, +0.00004, 0, 0, 2, -2, 0},  {+0.00004, +0.00004, 0, 3, 0, 0, 0},
    {+0.00003, +0.00003, 0, 1, 1, -2, 0},  {+0.00003, +0.00003, 0, 0, 2, 2, 0},
    {-0.00003, -0.00003, 0, 1, 1, 2, 0},   {+0.00003, +0.00003, 0, -1, 1, 2, 0},
    {-0.00002, -0.00002, 0, -1, 1, -2, 0}, {-0.00002, -0.00002, 0, 1, 3, 0, 0},
    {+0.00002, +0.00002, 0, 0, 4, 0, 0},
}};

// The planetary terms: coefficient x sin(A0 + A1 k), the first with a T squared term too.
struct PlanetaryTerm {
    double coefficient = 0;
    double a0 = 0;
    double a1 = 0;
};

// The 299.77 row must stay first, because phaseJde picks the term that gets the T squared part by
// its index. The other rows may be in any order.
constexpr std::array<PlanetaryTerm, 14> planetaryTerms = {{
    {0.000325, 299.77, 0.107408},
    {0.000165, 251.88, 0.016321},
    {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478},
    {0.000110, 84.66, 18.206239},
    {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},
    {0.000056, 154.84, 7.306860},
    {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},
    {0.000040, 291.34, 1.844379},
    {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099},
    {0.000023, 331.55, 3.592518},
}};
constexpr double firstPlanetaryTermTSquared = -0.009173;

}  // namespace

double phaseJde(std::int64_t lunation, Phase phase) {
    // A full moon lies half a lunation after the new moon of the same number. Lunation 0 has its
    // mean full moon at k = 0.5, about 2451550.098 + 14.765 = 2451564.863. Negative lunations lie
    // before the new moon counted as 0.
    const double k = static_cast<double>(lunation) + (phase == Phase::fullMoon ? 0.5 : 0.0);
    const double t = k / lunationsPerJulianCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double meanPhase = firstNewMoonOf2000Jde + meanSynodicMonthDays * k + 0.00015437 * t2 -
                             0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
    const double mPrime =
        201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    const double f =
        160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    const double node = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;
    // Each angle costs one cosine and one sine here, and the terms below then need products only.
    const AngleMultiples mMultiples(radians(m));
    const AngleMultiples mPrimeMultiples(radians(mPrime));
    const AngleMultiples fMultiples(radians(f));
    const AngleMultiples nodeMultiples(radians(node));

    const std::array<double, 3> powersOfE = {1, e, e * e};
    double periodic = 0;
    for (const PeriodicTerm& term : periodicTerms) {
        // Multiplying unit vectors adds their angles, so the sine of the product is the sine of
        // the whole argument. A multiple of 0 is the vector (1, 0), which leaves the product
        // unchanged, and so drops an angle that the term does not use.
        const UnitVector argument = mMultiples.times(term.m) * mPrimeMultiples.times(term.mPrime) *
                                    fMultiples.times(term.f) * nodeMultiples.times(term.node);
        const double coefficient = phase == Phase::fullMoon ? term.fullMoon : term.newMoon;
        periodic += coefficient * powersOfE[term.powerOfE] * argument.sin;
    }
    double planetary = 0;
    for (std::size_t index = 0; index < planetaryTerms.size(); ++index) {
        const PlanetaryTerm& term = planetaryTerms[index];
        const double tTerm = index == 0 ? firstPlanetaryTermTSquared * t2 : 0.0;
        // These arguments have their own starting angle and rate in each row, so they cannot be
        // built from the shared multiples and each takes its own sine.
        planetary += term.coefficient * std::sin(radians(term.a0 + term.a1 * k + tTerm));
    }
    return meanPhase + periodic + planetary;
}

double phaseUnixSeconds(std::int64_t lunation, Phase phase) {
    const double jde = phaseJde(lunation, phase);
    // Delta T is looked up with the dynamical date itself, although its year is meant in UT. The
    // two differ by Delta T alone, over which Delta T hardly changes, so no iteration is needed.
    const double julianDateUt =
        jde - deltaTSeconds(decimalYearOfJulianDate(jde)) / calendar::secondsPerDay;
    return calendar::unixSecondsOfJulianDate(julianDateUt);
}

// Whole numbers are mean new moons and halves are mean full moons. The periodic terms are left
// out, and the largest alone moves a phase by up to 0.4 days, so near a phase the result may fall
// on the other side of the true instant.
double meanLunationAt(double unixSeconds) {
    const double julianDateUt = calendar::julianDateOfUnixSeconds(unixSeconds);
    const double jde = julianDateUt + deltaTSeconds(decimalYearOfJulianDate(julianDateUt)) /
                                          calendar::secondsPerDay;
    return (jde - firstNewMoonOf2000Jde) / meanSynodicMonthDays;
}

}  // namespace astronomy
