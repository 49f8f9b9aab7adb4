// SPDX-License-Identifier: MIT
#include "astronomy/lunar_eclipse.hpp"

#include <array>
#include <cmath>

#include "astronomy/angles.hpp"
#include "astronomy/lunation_elements.hpp"

namespace astronomy {
namespace {

// Far from its node, the full Moon passes the shadow by: no eclipse.
constexpr double largestSinOfLatitudeArgument = 0.36;
// Every eclipse season, twice a year, has at least a penumbral eclipse of the Moon; seven
// lunations are the most that can pass between two.
constexpr std::int64_t lunationsBetweenEclipses = 8;
// About 1.05 million years of mean lunations either side of 2000; nextLunarEclipse tests against
// it before casting to an integer.
constexpr double largestLunationSearched = 1.3e7;

// One term of the correction to the instant: coefficient (days) times E^power times the sine
// of m M + m' M' + f F1, or of the node's longitude, or of A1.
struct InstantTerm {
    double coefficient = 0;
    // Read as a switch: 1 multiplies the term by E, and any other value, 2 included, leaves it
    // unscaled.
    int powerOfE = 0;
    int m = 0;
    int mPrime = 0;
    int f = 0;
};
constexpr std::array<InstantTerm, 14> instantTerms = {{
    {-0.4065, 0, 0, 1, 0},
    {+0.1727, 1, 1, 0, 0},
    {+0.0161, 0, 0, 2, 0},
    {-0.0097, 0, 0, 0, 2},
    {+0.0073, 1, -1, 1, 0},
    {-0.0050, 1, 1, 1, 0},
    {-0.0023, 0, 0, 1, -2},
    {+0.0021, 1, 2, 0, 0},
    {+0.0012, 0, 0, 1, 2},
    {+0.0006, 1, 1, 2, 0},
    {-0.0004, 0, 0, 3, 0},
    {-0.0003, 1, 1, 0, 2},
    {-0.0002, 1, 1, 0, -2},
    {-0.0002, 1, -1, 2, 0},
}};

// Half the chord the Moon's centre cuts through a circle of the given radius at distance gamma, in
// Earth radii, divided by the hourly motion n. Radius 1, gamma 0.6 and n 0.5 give 0.8 * 120 = 96
// minutes. A path that misses or grazes the circle gives 0.
double semidurationMin(double radius, double gamma, double n) {
    const double square = radius * radius - gamma * gamma;
    return square > 0 ? 60 / n * std::sqrt(square) : 0;
}

EclipseKind kindOf(double umbralMagnitude) {
    if (umbralMagnitude >= 1) {
        return EclipseKind::total;
    }
    return umbralMagnitude > 0 ? EclipseKind::partial : EclipseKind::penumbral;
}

}  // namespace

std::optional<LunarEclipse> lunarEclipseOfLunation(std::int64_t lunation) {
    const LunationElements el = lunationElements(static_cast<double>(lunation) + 0.5);
    // The sine is small near both nodes, at 0 and 180 degrees, so one test serves both; 0.36
    // admits about 21 degrees either side. Near misses still get through and are settled by the
    // penumbral magnitude below.
    if (std::abs(sinDeg(el.f)) > largestSinOfLatitudeArgument) {
        return std::nullopt;
    }
    const double f1 = el.f - 0.02665 * sinDeg(el.node);
    const double a1 = 299.77 + 0.107408 * el.k - 0.009173 * el.t * el.t;
    // These two terms have arguments the table cannot express, so they are added apart from it.
    double jde = el.meanJde + 0.0003 * sinDeg(a1) - 0.0002 * sinDeg(el.node);
    for (const InstantTerm& term : instantTerms) {
        jde += term.coefficient * (term.powerOfE == 1 ? el.e : 1) *
               sinDeg(term.m * el.m + term.mPrime * el.mPrime + term.f * f1);
    }
    const double e = el.e;
    const double m = el.m;
    const double mp = el.mPrime;
    const double p = 0.2070 * e * sinDeg(m) + 0.0024 * e * sinDeg(2 * m) - 0.0392 * sinDeg(mp) +
                     0.0116 * sinDeg(2 * mp) - 0.0073 * e * sinDeg(mp + m) +
                     0.0067 * e * sinDeg(mp - m) + 0.0118 * sinDeg(2 * f1);
    const double q = 5.2207 - 0.0048 * e * cosDeg(m) + 0.0020 * e * cosDeg(2 * m) -
                     0.3299 * cosDeg(mp) - 0.0060 * e * cosDeg(mp + m) +
                     0.0041 * e * cosDeg(mp - m);
    const double w = std::abs(cosDeg(f1));
    // Signed, since its sign tells north from south; only the magnitudes take its absolute value.
    const double gamma = (p * cosDeg(f1) + q * sinDeg(f1)) * (1 - 0.0048 * w);
    const double u = 0.0059 + 0.0046 * e * cosDeg(m) - 0.0182 * cosDeg(mp) +
                     0.0004 * cosDeg(2 * mp) - 0.0005 * cosDeg(m + mp);
    // 1.5573 is the penumbra's 1.2848 plus 0.2725, half the divisor, so the magnitude is 0 when
    // the Moon's edge just touches the shadow from outside.
    const double penumbralMagnitude = (1.5573 + u - std::abs(gamma)) / 0.5450;
    if (penumbralMagnitude <= 0) {
        return std::nullopt;
    }
    // With u = 0 and gamma = 0.5 this is 0.5128 / 0.5450 = 0.94, a partial eclipse. It reaches 1
    // when the absolute gamma falls to 0.4678 - u, the radius used for the total phase below, so
    // kind and semidurations agree.
    const double umbralMagnitude = (1.0128 - u - std::abs(gamma)) / 0.5450;
    const double n = 0.5458 + 0.0400 * cosDeg(mp);
    // Filled by position: the order must follow the fields of LunarEclipse, as swapped doubles
    // would still compile.
    return LunarEclipse{
        lunation,
        jde,
        kindOf(umbralMagnitude),
        gamma,
        1.2848 + u,
        0.7403 - u,
        penumbralMagnitude,
        umbralMagnitude,
        semidurationMin(1.5573 + u, gamma, n),
        semidurationMin(1.0128 - u, gamma, n),
        semidurationMin(0.4678 - u, gamma, n),
    };
}

std::optional<LunarEclipse> nextLunarEclipse(double jdTT) {
    const double lunations = (jdTT - firstNewMoonOf2000Jde) / meanSynodicMonthDays;
    // Written as a negated comparison so that NaN, which fails every ordering, is turned away too.
    if (!(std::abs(lunations) < largestLunationSearched)) {
        return std::nullopt;
    }
    // A lunation early, as the instant of the eclipse wanders by hours from the mean one.
    const auto first = static_cast<std::int64_t>(std::floor(lunations)) - 1;
    // Lunations are tried in rising order, so the first match is the earliest. An eclipse exactly
    // at jdTT counts; to step on to the following one, pass a later instant.
    for (std::int64_t lunation = first; lunation <= first + lunationsBetweenEclipses; ++lunation) {
        const std::optional<LunarEclipse> eclipse = lunarEclipseOfLunation(lunation);
        if (eclipse && eclipse->greatestJdTT >= jdTT) {
            return eclipse;
        }
    }
    return std::nullopt;
}

// Both distances are in kilometres, so a Sun distance in astronomical units must be converted
// first.
UmbraOnMoon umbraOnMoon(const Equatorial& moon, double moonDistanceKm, const Equatorial& sun,
                        double sunDistanceKm) {
    constexpr double earthRadiusKm = 6378.14;
    constexpr double sunRadiusKm = 696000;
    constexpr double moonRadiusKm = 1737.4;
    constexpr double atmosphereEnlargement = 1.02;
    const Equatorial antisolar{reduceDegrees(sun.rightAscensionDeg + 180), -sun.declinationDeg};
    const double moonRadiusDeg = asinDeg(moonRadiusKm / moonDistanceKm);
    // With the Moon at 384400 km and the Sun at 149.6 million km: 1.02 * (0.951 + 0.002 - 0.267)
    // is about 0.70 degree, or 2.7 Moon radii of 0.259 degree.
    const double umbraRadiusDeg = atmosphereEnlargement * (asinDeg(earthRadiusKm / moonDistanceKm) +
                                                           asinDeg(earthRadiusKm / sunDistanceKm) -
                                                           asinDeg(sunRadiusKm / sunDistanceKm));
    return {separationDeg(moon, antisolar) / moonRadiusDeg, positionAngleDeg(moon, antisolar),
            umbraRadiusDeg / moonRadiusDeg};
}

}  // namespace astronomy
