// SPDX-License-Identifier: MIT
#include "astronomy/moon_position.hpp"

#include <array>
#include <cmath>

#include "astronomy/angle_multiples.hpp"
#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/nutation.hpp"

namespace astronomy {
namespace {

// One periodic term: the multiples of D (the Moon's mean elongation), M (the Sun's mean
// anomaly), M' (the Moon's mean anomaly) and F (its argument of latitude), and the coefficients
// of the sine (longitude, 1e-6 degree) and the cosine (distance, 1e-3 km).
struct LongitudeDistanceTerm {
    int d = 0;
    int m = 0;
    int mPrime = 0;
    int f = 0;
    double longitude = 0;
    double distance = 0;
};

// The same four multiples as above, with a single sine coefficient in 1e-6 degree; moonGeocentric
// divides the finished sum by 1e6.
struct LatitudeTerm {
    int d = 0;
    int m = 0;
    int mPrime = 0;
    int f = 0;
    double latitude = 0;
};

constexpr std::array<LongitudeDistanceTerm, 60> longitudeDistanceTerms = {{
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
}};

// Every multiple of F here is odd, so these periodic terms together change sign when F moves by
// half a turn.
constexpr std::array<LatitudeTerm, 60> latitudeTerms = {{
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
}};

// Horner's scheme, from the highest power down, so the coefficients are listed with the constant
// first. With {1, 2, 3, 0, 0} and t = 2 the sum runs 0, 0, 3, 8, 17, which is 1 + 2*2 + 3*4.
double polynomial(double t, const std::array<double, 5>& coefficients) {
    double sum = 0;
    for (auto power = coefficients.rbegin(); power != coefficients.rend(); ++power) {
        sum = sum * t + *power;
    }
    return sum;
}

// All angles are in degrees and not reduced to one turn, so they grow to hundreds of thousands
// within a century; the eccentricity factor is a plain number.
struct FundamentalArguments {
    double meanLongitude = 0;     // L', with the light-time term
    double elongation = 0;        // D
    double sunAnomaly = 0;        // M
    double moonAnomaly = 0;       // M'
    double latitudeArgument = 0;  // F
    double venus = 0;             // A1
    double jupiter = 0;           // A2
    double flattening = 0;        // A3
    double eccentricity = 0;      // E, the factor of the terms in M
};

// Takes t in Julian centuries from J2000. The values are matched to the fields by position alone,
// so the order here must stay that of the struct. The last one, E, is 1 at t = 0 and 0.9974766 at
// t = 1.
FundamentalArguments fundamentalArguments(double t) {
    return {
        polynomial(t, {218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000}),
        polynomial(t, {297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000}),
        polynomial(t, {357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000, 0}),
        polynomial(t, {134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000}),
        polynomial(t, {93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000}),
        119.75 + 131.849 * t,
        53.09 + 479264.290 * t,
        313.45 + 481266.484 * t,
        1 - 0.002516 * t - 0.0000074 * t * t,
    };
}

// The largest multiples of D, M, M' and F that the terms use.
constexpr int largestD = 4;
// M, M' and F run from minus their limit to plus it, while D is taken from zero up, as the tables
// hold no negative multiple of D.
constexpr int largestM = 2;
constexpr int largestMPrime = 4;
constexpr int largestF = 3;
// 5 * 5 = 25 pairs of D with M and, below, 9 * 7 = 63 pairs of M' with F: 88 vectors to build for
// the 120 terms.
constexpr int dmCount = (largestD + 1) * (2 * largestM + 1);
constexpr int mPrimeFCount = (2 * largestMPrime + 1) * (2 * largestF + 1);

// Where a term's argument is found among the combinations below: the one of D with M, and the
// one of M' with F.
struct ArgumentIndex {
    int dm = 0;
    int mPrimeF = 0;
};

// Row-major positions, with the signed multiples shifted to start at zero. The term {2, -1, -1, 0}
// gives dm = 2 * 5 - 1 + 2 = 11 and mPrimeF = 3 * 7 + 0 + 3 = 24. The TermArguments constructor
// fills its arrays by the same formulas, so the two must change together.
template <typename Term>
constexpr ArgumentIndex argumentIndexOf(const Term& term) {
    return {term.d * (2 * largestM + 1) + term.m + largestM,
            (term.mPrime + largestMPrime) * (2 * largestF + 1) + term.f + largestF};
}

template <typename Term, std::size_t count>
constexpr std::array<ArgumentIndex, count> argumentIndexesOf(const std::array<Term, count>& terms) {
    std::array<ArgumentIndex, count> indexes{};
    for (std::size_t i = 0; i < count; ++i) {
        const Term& term = terms[i];
        // Without this check a multiple out of range could land on another pair's slot: D = 0 with
        // M = 3 would give 5, which belongs to D = 1 with M = -2.
        if (term.d < 0 || term.d > largestD || term.m < -largestM || term.m > largestM ||
            term.mPrime < -largestMPrime || term.mPrime > largestMPrime || term.f < -largestF ||
            term.f > largestF) {
            throw "a multiple beyond the combinations";  // stops the compilation
        }
        indexes[i] = argumentIndexOf(term);
    }
    return indexes;
}

// Being constexpr, these are worked out by the compiler, which is what turns the throw above into
// a build error. Entry i belongs to row i of its table.
constexpr auto longitudeDistanceIndexes = argumentIndexesOf(longitudeDistanceTerms);
constexpr auto latitudeIndexes = argumentIndexesOf(latitudeTerms);

// The unit vectors of every combination of multiples the terms use, built once per instant:
// D with M (times E to the power |M|), and M' with F, so that each term's argument then costs
// one product.
class TermArguments {
  public:
    explicit TermArguments(const FundamentalArguments& arguments) {
        // The angles are brought within a turn before their multiples are formed, since the raw
        // degrees are large.
        const AngleMultiples d(reducedRadians(arguments.elongation));
        const AngleMultiples m(reducedRadians(arguments.sunAnomaly));
        const AngleMultiples mPrime(reducedRadians(arguments.moonAnomaly));
        const AngleMultiples f(reducedRadians(arguments.latitudeArgument));
        // Indexed by |M| from 0 to largestM, so a larger largestM needs a further power of E here.
        const std::array<double, 3> eccentricityFactors{
            1, arguments.eccentricity, arguments.eccentricity * arguments.eccentricity};
        for (int i = 0; i <= largestD; ++i) {
            for (int j = -largestM; j <= largestM; ++j) {
                // Multiplying two unit vectors adds their angles, so this is the vector of i*D +
                // j*M.
                const UnitVector angle = d.times(i) * m.times(j);
                // The factor scales cosine and sine alike, so it passes unchanged through the
                // later product with an M' and F vector. Entries with j other than 0 are therefore
                // not of unit length in general.
                const double factor = eccentricityFactors[j < 0 ? -j : j];
                dm_[i * (2 * largestM + 1) + j + largestM] = {angle.cos * factor,
                                                              angle.sin * factor};
            }
        }
        for (int i = -largestMPrime; i <= largestMPrime; ++i) {
            for (int j = -largestF; j <= largestF; ++j) {
                // No power of E is applied here, because it depends on the multiple of M alone;
                // applying it in both arrays would count it twice.
                mPrimeF_[(i + largestMPrime) * (2 * largestF + 1) + j + largestF] =
                    mPrime.times(i) * f.times(j);
            }
        }
    }

    // The unit vector of the term's argument, times E to the power |m|.
    UnitVector weighted(const ArgumentIndex& index) const {
        // With A from D and M, and B from M' and F, the product holds E^|m| cos(A + B) and E^|m|
        // sin(A + B), so callers must not apply E again.
        return dm_[index.dm] * mPrimeF_[index.mPrimeF];
    }

  private:
    std::array<UnitVector, dmCount> dm_{};
    std::array<UnitVector, mPrimeFCount> mPrimeF_{};
};

constexpr double meanDistanceKm = 385000.56;
constexpr double earthEquatorialRadiusKm = 6378.14;

}  // namespace

// Sums both tables with one shared set of combinations, adds the extra terms, then converts units.
// The sums stay in the tables' units, 1e-6 degree and 1e-3 km, until the return.
MoonGeocentric moonGeocentric(double jdTT) {
    const FundamentalArguments a = fundamentalArguments(julianCenturiesSinceJ2000(jdTT));
    const TermArguments terms(a);
    double longitudeSum = 0;
    double distanceSum = 0;
    for (std::size_t i = 0; i < longitudeDistanceTerms.size(); ++i) {
        // One vector serves both quantities: its sine goes to the longitude and its cosine to the
        // distance.
        const UnitVector angle = terms.weighted(longitudeDistanceIndexes[i]);
        longitudeSum += longitudeDistanceTerms[i].longitude * angle.sin;
        distanceSum += longitudeDistanceTerms[i].distance * angle.cos;
    }
    double latitudeSum = 0;
    for (std::size_t i = 0; i < latitudeTerms.size(); ++i) {
        latitudeSum += latitudeTerms[i].latitude * terms.weighted(latitudeIndexes[i]).sin;
    }
    const double l = a.meanLongitude;
    // These additive terms are also in 1e-6 degree, so they must join the sums before the division
    // by 1e6, and they carry no factor of E.
    longitudeSum +=
        3958 * sinDeg(a.venus) + 1962 * sinDeg(l - a.latitudeArgument) + 318 * sinDeg(a.jupiter);
    latitudeSum += -2235 * sinDeg(l) + 382 * sinDeg(a.flattening) +
                   175 * sinDeg(a.venus - a.latitudeArgument) +
                   175 * sinDeg(a.venus + a.latitudeArgument) + 127 * sinDeg(l - a.moonAnomaly) -
                   115 * sinDeg(l + a.moonAnomaly);
    // With the first term alone and M' = 0 this would be 385000.56 - 20905.355 = 364095.205 km.
    const double distanceKm = meanDistanceKm + distanceSum / 1000;
    // The longitude is reduced to one turn, while the latitude keeps its sign as a small angle
    // either side of the ecliptic. At the mean distance the parallax comes to about 0.949 degrees.
    return {reduceDegrees(l + longitudeSum / 1e6), latitudeSum / 1e6, distanceKm,
            asinDeg(earthEquatorialRadiusKm / distanceKm)};
}

MoonApparent moonApparent(double jdTT) {
    const MoonGeocentric geocentric = moonGeocentric(jdTT);
    const Nutation n = nutation(jdTT);
    // Reduced a second time because nutation can carry the longitude across 0 or 360: 359.999 +
    // 0.005 becomes 0.004. The latitude is unchanged, as nutation in longitude moves the equinox
    // along the ecliptic.
    const Ecliptic ecliptic{reduceDegrees(geocentric.longitudeDeg + n.longitudeDeg),
                            geocentric.latitudeDeg};
    // The true obliquity goes with a longitude that already holds nutation; the mean one would mix
    // two equators. Distance and parallax pass through untouched.
    return {ecliptic, equatorialOfEcliptic(ecliptic, n.trueObliquityDeg()), geocentric.distanceKm,
            geocentric.parallaxDeg};
}

}  // namespace astronomy
