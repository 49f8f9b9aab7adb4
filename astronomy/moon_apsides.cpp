// SPDX-License-Identifier: MIT
#include "astronomy/moon_apsides.hpp"

#include <algorithm>
#include <cmath>

#include "astronomy/moon_position.hpp"

namespace astronomy {
namespace {

constexpr double firstPerigeeOf2000Jde = 2451534.6698;
constexpr double meanAnomalisticMonthDays = 27.55454989;
constexpr double monthsPerJulianCentury = 1325.55;
constexpr double largestMonthSearched = 1.4e7;

// The real apsis strays from the mean one by under two days (the Sun's pull along the line
// of the apsides); the distance is sampled twice a day over that span, and the extreme sample
// refined on parabolas through ever closer samples around it.
constexpr double searchHalfSpanDays = 2.75;
constexpr double sampleStepDays = 0.5;
constexpr double instantToleranceDays = 0.5 / 86400;
constexpr double stepShrink = 16;

// The distance, or its negative, so that the sought apsis is always the least value.
double signedDistance(double jdTT, Apsis apsis) {
    const double distance = moonGeocentric(jdTT).distanceKm;
    return apsis == Apsis::perigee ? distance : -distance;
}

double extremeSampleJde(double meanJde, Apsis apsis) {
    double best = meanJde;
    double bestValue = signedDistance(meanJde, apsis);
    for (double offset = -searchHalfSpanDays; offset <= searchHalfSpanDays;
         offset += sampleStepDays) {
        const double value = signedDistance(meanJde + offset, apsis);
        if (value < bestValue) {
            best = meanJde + offset;
            bestValue = value;
        }
    }
    return best;
}

// The least of the parabola through the values a step either side of an instant and at it,
// kept within those steps.
double parabolaLeastJde(double jde, double step, Apsis apsis) {
    const double before = signedDistance(jde - step, apsis);
    const double at = signedDistance(jde, apsis);
    const double after = signedDistance(jde + step, apsis);
    const double curvature = before - 2 * at + after;
    if (!(curvature > 0)) {
        return jde;
    }
    const double offset = step * (before - after) / (2 * curvature);
    return jde + std::clamp(offset, -step, step);
}

}  // namespace

double meanApsisJde(std::int64_t month, Apsis apsis) {
    const double k = static_cast<double>(month) + (apsis == Apsis::apogee ? 0.5 : 0.0);
    const double t = k / monthsPerJulianCentury;
    const double t2 = t * t;
    return firstPerigeeOf2000Jde + meanAnomalisticMonthDays * k +
           t2 * (-0.0006691 + t * (-0.000001098 + t * 0.0000000052));
}

std::int64_t anomalisticMonthAt(double jdTT) {
    return static_cast<std::int64_t>(
        std::floor((jdTT - firstPerigeeOf2000Jde) / meanAnomalisticMonthDays));
}

ApsisEvent apsisOfMonth(std::int64_t month, Apsis apsis) {
    double jde = extremeSampleJde(meanApsisJde(month, apsis), apsis);
    for (double step = sampleStepDays; step > instantToleranceDays; step /= stepShrink) {
        jde = parabolaLeastJde(jde, step, apsis);
    }
    return {jde, moonGeocentric(jde).distanceKm};
}

std::optional<ApsisEvent> nextApsis(double jdTT, Apsis apsis) {
    const double months = (jdTT - firstPerigeeOf2000Jde) / meanAnomalisticMonthDays;
    if (!(std::abs(months) < largestMonthSearched)) {
        return std::nullopt;
    }
    // A month early, as the real apsis may come before the mean one; the fourth month on is
    // a whole month past the instant, however far the apsides stray.
    const auto first = static_cast<std::int64_t>(std::floor(months)) - 1;
    for (std::int64_t month = first; month < first + 3; ++month) {
        const ApsisEvent event = apsisOfMonth(month, apsis);
        if (event.jdTT >= jdTT) {
            return event;
        }
    }
    return apsisOfMonth(first + 3, apsis);
}

}  // namespace astronomy
