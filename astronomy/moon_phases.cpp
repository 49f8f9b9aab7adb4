// SPDX-License-Identifier: MIT
#include "astronomy/moon_phases.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "astronomy/angle_multiples.hpp"
#include "astronomy/angles.hpp"
#include "astronomy/delta_t.hpp"
#include "astronomy/lunation_elements.hpp"
#include "calendar/unix_time.hpp"

namespace astronomy {
namespace {

// Whole turns taken off first, so that the sines of far lunations' large angles stay precise
// (and fast: fmod would cost more than the sine).
double radians(double degrees) {
    return reduceDegrees(degrees) * (std::numbers::pi / 180.0);
}

// The argument of a periodic term as multiples of M (the Sun's mean anomaly), M' (the Moon's),
// F (the Moon's argument of latitude) and the node's longitude, with the power of E its
// coefficient carries.
struct Argument {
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

// One periodic term of new and full moon: the coefficient of each, and the argument.
struct PeriodicTerm {
    double newMoon = 0;
    double fullMoon = 0;
    Argument argument;
};

constexpr std::array<PeriodicTerm, 25> periodicTerms = {{
    {-0.40720, -0.40614, {0, 0, 1, 0, 0}},   {+0.17241, +0.17302, {1, 1, 0, 0, 0}},
    {+0.01608, +0.01614, {0, 0, 2, 0, 0}},   {+0.01039, +0.01043, {0, 0, 0, 2, 0}},
    {+0.00739, +0.00734, {1, -1, 1, 0, 0}},  {-0.00514, -0.00515, {1, 1, 1, 0, 0}},
    {+0.00208, +0.00209, {2, 2, 0, 0, 0}},   {-0.00111, -0.00111, {0, 0, 1, -2, 0}},
    {-0.00057, -0.00057, {0, 0, 1, 2, 0}},   {+0.00056, +0.00056, {1, 1, 2, 0, 0}},
    {-0.00042, -0.00042, {0, 0, 3, 0, 0}},   {+0.00042, +0.00042, {1, 1, 0, 2, 0}},
    {+0.00038, +0.00038, {1, 1, 0, -2, 0}},  {-0.00024, -0.00024, {1, -1, 2, 0, 0}},
    {-0.00017, -0.00017, {0, 0, 0, 0, 1}},   {-0.00007, -0.00007, {0, 2, 1, 0, 0}},
    {+0.00004, +0.00004, {0, 0, 2, -2, 0}},  {+0.00004, +0.00004, {0, 3, 0, 0, 0}},
    {+0.00003, +0.00003, {0, 1, 1, -2, 0}},  {+0.00003, +0.00003, {0, 0, 2, 2, 0}},
    {-0.00003, -0.00003, {0, 1, 1, 2, 0}},   {+0.00003, +0.00003, {0, -1, 1, 2, 0}},
    {-0.00002, -0.00002, {0, -1, 1, -2, 0}}, {-0.00002, -0.00002, {0, 1, 3, 0, 0}},
    {+0.00002, +0.00002, {0, 0, 4, 0, 0}},
}};

// The periodic terms of the first and last quarters.
struct QuarterTerm {
    double coefficient = 0;
    Argument argument;
};

constexpr std::array<QuarterTerm, 25> quarterTerms = {{
    {-0.62801, {0, 0, 1, 0, 0}},  {+0.17172, {1, 1, 0, 0, 0}},   {-0.01183, {1, 1, 1, 0, 0}},
    {+0.00862, {0, 0, 2, 0, 0}},  {+0.00804, {0, 0, 0, 2, 0}},   {+0.00454, {1, -1, 1, 0, 0}},
    {+0.00204, {2, 2, 0, 0, 0}},  {-0.00180, {0, 0, 1, -2, 0}},  {-0.00070, {0, 0, 1, 2, 0}},
    {-0.00040, {0, 0, 3, 0, 0}},  {-0.00034, {1, -1, 2, 0, 0}},  {+0.00032, {1, 1, 0, 2, 0}},
    {+0.00032, {1, 1, 0, -2, 0}}, {-0.00028, {2, 2, 1, 0, 0}},   {+0.00027, {1, 1, 2, 0, 0}},
    {-0.00017, {0, 0, 0, 0, 1}},  {-0.00005, {0, -1, 1, -2, 0}}, {+0.00004, {0, 0, 2, 2, 0}},
    {-0.00004, {0, 1, 1, 2, 0}},  {+0.00004, {0, -2, 1, 0, 0}},  {+0.00003, {0, 1, 1, -2, 0}},
    {+0.00003, {0, 3, 0, 0, 0}},  {+0.00002, {0, 0, 2, -2, 0}},  {+0.00002, {0, -1, 1, 2, 0}},
    {-0.00002, {0, 1, 3, 0, 0}},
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

// The multiples of the four angles of the periodic terms, and the powers of E.
class TermArguments {
  public:
    explicit TermArguments(const LunationElements& elements)
        : m_(radians(elements.m)),
          mPrime_(radians(elements.mPrime)),
          f_(radians(elements.f)),
          node_(radians(elements.node)),
          powersOfE_{1, elements.e, elements.e * elements.e} {}

    // The term's sine times the power of E it carries.
    double sinTimesE(const Argument& argument) const {
        const UnitVector unit = m_.times(argument.m) * mPrime_.times(argument.mPrime) *
                                f_.times(argument.f) * node_.times(argument.node);
        return powersOfE_[argument.powerOfE] * unit.sin;
    }

  private:
    AngleMultiples m_;
    AngleMultiples mPrime_;
    AngleMultiples f_;
    AngleMultiples node_;
    std::array<double, 3> powersOfE_;
};

double newOrFullMoonSum(const TermArguments& arguments, Phase phase) {
    double sum = 0;
    for (const PeriodicTerm& term : periodicTerms) {
        const double coefficient = phase == Phase::fullMoon ? term.fullMoon : term.newMoon;
        sum += coefficient * arguments.sinTimesE(term.argument);
    }
    return sum;
}

// The quarters' terms with the correction W, which the first quarter adds and the last
// subtracts.
double quarterSum(const TermArguments& arguments, const LunationElements& el, Phase phase) {
    double sum = 0;
    for (const QuarterTerm& term : quarterTerms) {
        sum += term.coefficient * arguments.sinTimesE(term.argument);
    }
    const double w = 0.00306 - 0.00038 * el.e * cosDeg(el.m) + 0.00026 * cosDeg(el.mPrime) -
                     0.00002 * cosDeg(el.mPrime - el.m) + 0.00002 * cosDeg(el.mPrime + el.m) +
                     0.00002 * cosDeg(2 * el.f);
    return sum + (phase == Phase::firstQuarter ? w : -w);
}

double planetarySum(const LunationElements& el) {
    double sum = 0;
    for (std::size_t index = 0; index < planetaryTerms.size(); ++index) {
        const PlanetaryTerm& term = planetaryTerms[index];
        const double tTerm = index == 0 ? firstPlanetaryTermTSquared * el.t * el.t : 0.0;
        sum += term.coefficient * std::sin(radians(term.a0 + term.a1 * el.k + tTerm));
    }
    return sum;
}

}  // namespace

double phaseFraction(Phase phase) {
    switch (phase) {
        case Phase::newMoon:
            return 0.0;
        case Phase::firstQuarter:
            return 0.25;
        case Phase::fullMoon:
            return 0.5;
        case Phase::lastQuarter:
            return 0.75;
    }
    return 0.0;
}

double phaseJde(std::int64_t lunation, Phase phase) {
    const LunationElements el =
        lunationElements(static_cast<double>(lunation) + phaseFraction(phase));
    const TermArguments arguments(el);
    const bool quarter = phase == Phase::firstQuarter || phase == Phase::lastQuarter;
    const double periodic =
        quarter ? quarterSum(arguments, el, phase) : newOrFullMoonSum(arguments, phase);
    return el.meanJde + periodic + planetarySum(el);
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
