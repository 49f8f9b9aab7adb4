// SPDX-License-Identifier: MIT
// The published worked examples of the methods, each to the digits it is printed with.

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.hpp"
#include "astronomy/coordinates.hpp"
#include "astronomy/illumination.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/lunar_eclipse.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/nutation.hpp"
#include "astronomy/rise_set.hpp"
#include "astronomy/sun_position.hpp"

namespace {

using namespace astronomy;

// The parts are added with plain plus signs, so a negative angle needs its minus in front of the
// whole call: -degreesOf(7, 47, 6) is -7.785, while a first argument of -7 would give -6.215.
constexpr double degreesOf(double d, double m, double s) {
    return d + m / 60 + s / 3600;
}
// An hour of right ascension or sidereal time is 15 degrees, so 13h10m46.3668s becomes 15 *
// 13.179546 = 197.693195 degrees.
constexpr double degreesOfTime(double h, double m, double s) {
    return 15 * degreesOf(h, m, s);
}
// Half a unit of the last printed digit.
constexpr double printed(int decimals) {
    // The tolerance is in the unit of the printed number. An angle printed in arcseconds needs it
    // divided by 3600, and one printed in seconds of time also multiplied by 15: 15 * printed(1) /
    // 3600 is about 0.00021 degree.
    return 0.5 * std::pow(10.0, -decimals);
}

TEST(WorkedExamples, JulianDayOfADateWithAFraction) {
    // The day carries the time of day as its fraction: 4 October begins at 2436115.5, and 0.81 day
    // more gives 2436116.31.
    EXPECT_NEAR(julianDayOfDate(1957, 10, 4.81), 2436116.31, printed(2));
}

TEST(WorkedExamples, MoonOn12April1992) {
    const MoonGeocentric moon = moonGeocentric(2448724.5);
    EXPECT_NEAR(moon.longitudeDeg, 133.162655, printed(6));
    EXPECT_NEAR(moon.latitudeDeg, -3.229126, printed(6));
    EXPECT_NEAR(moon.distanceKm, 368409.7, printed(1));
    EXPECT_NEAR(moon.parallaxDeg, 0.991990, printed(6));
    // With the four-term nutation.
    const MoonApparent apparent = moonApparent(2448724.5);
    // Nutation accounts for the step from the geocentric longitude above: 133.167233 - 133.162655
    // is 0.004578 degree, about 16.5 arcseconds.
    EXPECT_NEAR(apparent.ecliptic.longitudeDeg, 133.167233, printed(6));
    EXPECT_NEAR(apparent.equatorial.rightAscensionDeg, 134.688438, printed(6));
    EXPECT_NEAR(apparent.equatorial.declinationDeg, 13.768375, printed(6));
}

TEST(WorkedExamples, NutationOn10April1987) {
    const Nutation n = nutation(2446895.5);
    // The fields are in degrees, and the factor 3600 brings them to the printed arcseconds. The
    // mean obliquity stays in degrees, so there the tolerance is divided instead.
    EXPECT_NEAR(n.longitudeDeg * 3600, -3.863, printed(3));
    EXPECT_NEAR(n.obliquityDeg * 3600, 9.468, printed(3));
    EXPECT_NEAR(n.meanObliquityDeg, degreesOf(23, 26, 27.407), printed(3) / 3600);
}

TEST(WorkedExamples, SunOn13October1992) {
    const SunApparent sun = sunApparent(2448908.5);
    EXPECT_NEAR(sun.longitudeDeg, 199.90894, printed(5));
    EXPECT_NEAR(sun.distanceAu, 0.99766, printed(5));
    EXPECT_NEAR(sun.equatorial.rightAscensionDeg, 198.38083, printed(5));
    EXPECT_NEAR(sun.equatorial.declinationDeg, -7.78507, printed(5));
    EXPECT_NEAR(sun.equatorial.rightAscensionDeg, degreesOfTime(13, 13, 31.4),
                15 * printed(1) / 3600);
    EXPECT_NEAR(sun.equatorial.declinationDeg, -degreesOf(7, 47, 6), printed(0) / 3600);
}

TEST(WorkedExamples, SiderealTimeAtGreenwich) {
    EXPECT_NEAR(meanSiderealTimeDeg(2446895.5), 197.693195, printed(6));
    EXPECT_NEAR(meanSiderealTimeDeg(2446895.5), degreesOfTime(13, 10, 46.3668),
                15 * printed(4) / 3600);
    // Apparent time differs from mean time by the nutation in longitude times the cosine of the
    // obliquity: -3.863 arcseconds * 0.9175 / 15 is -0.236 s, which takes 46.3668 s to 46.131 s.
    EXPECT_NEAR(apparentSiderealTimeDeg(2446895.5), degreesOfTime(13, 10, 46.131),
                15 * printed(3) / 3600);
    // A Julian Day in a double holds the instant to 4.7e-10 day, 1.7e-7 degree of the Earth's
    // turn: the published 8h34m57.0896s is the finer test.
    EXPECT_NEAR(meanSiderealTimeDeg(2446896.30625), degreesOfTime(8, 34, 57.0896),
                15 * printed(4) / 3600);
}

TEST(WorkedExamples, PolluxBetweenEquatorAndEcliptic) {
    const Equatorial pollux{degreesOfTime(7, 45, 18.946), degreesOf(28, 1, 34.26)};
    // A fixed obliquity keeps the nutation series out of this check, so a failure points to the
    // rotation itself. The way back starts from the computed ecliptic place, not the printed one.
    const double obliquity = 23.4392911;
    const Ecliptic ecliptic = eclipticOfEquatorial(pollux, obliquity);
    EXPECT_NEAR(ecliptic.longitudeDeg, 113.21563, printed(5));
    EXPECT_NEAR(ecliptic.latitudeDeg, 6.684170, printed(6));
    const Equatorial back = equatorialOfEcliptic(ecliptic, obliquity);
    EXPECT_NEAR(back.rightAscensionDeg, pollux.rightAscensionDeg, 15 * printed(3) / 3600);
    EXPECT_NEAR(back.declinationDeg, pollux.declinationDeg, printed(2) / 3600);
}

TEST(WorkedExamples, VenusSeenFromWashington) {
    const Place observatory{degreesOf(38, 55, 17), -degreesOf(77, 3, 56)};
    // Longitudes are positive to the east, hence Washington's minus sign. The sidereal time plus
    // the longitude less the right ascension is 128.73689 - 77.06556 - 347.31934 = -295.64801, and
    // a whole turn more gives 64.35199.
    const double hourAngle =
        hourAngleDeg(degreesOfTime(8, 34, 56.853), observatory, degreesOfTime(23, 9, 16.641));
    EXPECT_NEAR(hourAngle, 64.35199, printed(5));
    const Horizontal seen =
        horizontalOf(hourAngle, -degreesOf(6, 43, 11.61), observatory.latitudeDeg);
    // Published from the south: 68.0337 degrees west of it.
    EXPECT_NEAR(seen.azimuthDeg, 180 + 68.0337, printed(4) + 1e-4);
    EXPECT_NEAR(seen.altitudeDeg, 15.1249, printed(4) + 1e-4);
}

TEST(WorkedExamples, MarsSeenFromPalomar) {
    const double latitude = degreesOf(33, 21, 22);
    // The Sun's parallax at one astronomical unit, 8.794 arcseconds, is scaled by the distance of
    // Mars: 8.794 / 0.37276 is about 23.59 arcseconds.
    const double parallax = asinDeg(sinDeg(8.794 / 3600) / 0.37276);
    const double hourAngle = 288.7958;
    const TopocentricPlace seen =
        topocentricOf(hourAngle, -degreesOf(15, 46, 15.9), parallax, latitude, 1706);
    // At a fixed sidereal time the right ascension falls by as much as the hour angle grows. The
    // 360 is taken off because the topocentric hour angle is expected in its negative form, near
    // -71.2; without it the difference would be off by a whole turn.
    const double rightAscension =
        degreesOfTime(22, 38, 7.25) - (seen.hourAngleDeg - (hourAngle - 360));
    EXPECT_NEAR(rightAscension, degreesOfTime(22, 38, 8.54), 15 * printed(2) / 3600);
    EXPECT_NEAR(seen.declinationDeg, -degreesOf(15, 46, 30.0), printed(1) / 3600);
}

// Three positions a day apart, interpolated as the published method does.
double interpolated(double y1, double y2, double y3, double n) {
    // Here n is the fraction of a day from the middle value: 0 gives y2, 1 gives y3 and -1 gives
    // y1, so the curve passes through all three positions.
    const double a = y2 - y1;
    const double b = y3 - y2;
    return y2 + n / 2 * (a + b + n * (b - a));
}

TEST(WorkedExamples, VenusRisesTransitsAndSetsAtBoston) {
    const double dayJdUT = 2447240.5;  // 1988 March 20, 0h UT
    const double deltaTSeconds = 56;
    const BodyAt venus = [&](double jdUT) {
        // The search asks in UT, but the positions are tabulated at 0h dynamical time, so Delta T
        // is added: at the start of the day n is already 56 / 86400 = 0.00065. The altitude of
        // -0.5667 degree is the usual 34 arcminutes of refraction for a body without a visible
        // disc.
        const double n = jdUT - dayJdUT + deltaTSeconds / secondsPerDay;
        return BodyPlace{{interpolated(40.68021, 41.73129, 42.78204, n),
                          interpolated(18.04761, 18.44092, 18.82742, n)},
                         -0.5667,
                         0};
    };
    const SkyEvents events = skyEvents(venus, {42.3333, -71.0833}, dayJdUT, dayJdUT + 1);
    const auto secondsOfDay = [&](double jdUT) { return (jdUT - dayJdUT) * secondsPerDay; };
    // The assertion ends the test before an empty optional could be dereferenced below.
    ASSERT_TRUE(events.riseJdUT() && events.transitJdUT && events.setJdUT());
    // The published instants are to the second, from iterations to 10^-5 day.
    EXPECT_NEAR(secondsOfDay(*events.riseJdUT()), 12 * 3600 + 25 * 60 + 26, 1.5);
    EXPECT_NEAR(secondsOfDay(*events.transitJdUT), 19 * 3600 + 40 * 60 + 30, 1.5);
    // Within this UT day the set comes before the rise, so the search must not expect a rise
    // first.
    EXPECT_NEAR(secondsOfDay(*events.setJdUT()), 2 * 3600 + 54 * 60 + 40, 1.5);
}

TEST(WorkedExamples, LitFractionAndBrightLimbOn12April1992) {
    const Illumination lit =
        illumination(Equatorial{134.6885, 13.7684}, 368410, Equatorial{20.6579, 8.6964}, 149971520);
    EXPECT_NEAR(lit.phaseAngleDeg, 69.0756, printed(4));
    // The lit fraction follows from the phase angle as (1 + cos 69.0756) / 2 = 0.6786. Both
    // distances are given in kilometres, since their ratio matters.
    EXPECT_NEAR(lit.litFraction, 0.6786, printed(4));
    EXPECT_NEAR(lit.brightLimbDeg, 285.0, printed(1));
    EXPECT_TRUE(lit.waxing);
    // From the series' own places of the Moon and the Sun at that instant.
    const Illumination own = illumination(moonApparent(2448724.5), sunApparent(2448724.5));
    EXPECT_NEAR(own.phaseAngleDeg, 69.0755, printed(4));
    EXPECT_NEAR(own.litFraction, 0.67857, printed(5));
}

TEST(WorkedExamples, PenumbralEclipseOf15June1973) {
    // Lunations count from the new moon of 6 January 2000 as 0, and the full moon is the one half
    // a month after that new moon.
    const auto eclipse = lunarEclipseOfLunation(-329);
    ASSERT_TRUE(eclipse);
    EXPECT_EQ(eclipse->kind, EclipseKind::penumbral);
    EXPECT_NEAR(eclipse->greatestJdTT, 2441849.3687, printed(4));
    EXPECT_NEAR(eclipse->gamma, -1.3249, printed(4));
    EXPECT_NEAR(eclipse->penumbraRadius, 1.3045, printed(4));
    EXPECT_NEAR(eclipse->umbraRadius, 0.72064, printed(5));
    EXPECT_NEAR(eclipse->penumbralMagnitude, 0.4625, printed(4));
    // A negative magnitude means that the Moon misses the umbra: with a lunar radius of 0.2725
    // Earth radii, (0.72064 + 0.2725 - 1.3249) / 0.545 is -0.6087.
    EXPECT_NEAR(eclipse->umbralMagnitude, -0.6087, printed(4));
    EXPECT_NEAR(eclipse->penumbralSemidurationMin, 101.45, printed(2));
    // The comparison is exact because a phase that does not occur must have a length of plain
    // zero, not a small remainder.
    EXPECT_EQ(eclipse->partialSemidurationMin, 0);
}

TEST(WorkedExamples, TotalEclipseOf16September1997) {
    const auto eclipse = lunarEclipseOfLunation(-29);
    ASSERT_TRUE(eclipse);
    EXPECT_EQ(eclipse->kind, EclipseKind::total);
    EXPECT_NEAR(eclipse->greatestJdTT, 2450708.2835, printed(4));
    EXPECT_NEAR(eclipse->gamma, -0.3791, printed(4));
    EXPECT_NEAR(eclipse->penumbraRadius, 1.2717, printed(4));
    EXPECT_NEAR(eclipse->umbraRadius, 0.7534, printed(4));
    // Above 1 the whole Moon is inside the umbra, which agrees with the total kind: (0.7534 +
    // 0.2725 - 0.3791) / 0.545 = 1.1868.
    EXPECT_NEAR(eclipse->umbralMagnitude, 1.1868, printed(4));
    EXPECT_NEAR(eclipse->penumbralMagnitude, 2.1379, printed(4));
    EXPECT_NEAR(eclipse->penumbralSemidurationMin, 153.4, printed(1));
    EXPECT_NEAR(eclipse->partialSemidurationMin, 97.7, printed(1));
    EXPECT_NEAR(eclipse->totalSemidurationMin, 30.3, printed(1));
}

TEST(WorkedExamples, NoEclipseAtAFullMoonFarFromTheNode) {
    // The full moon of 3 January 2026, two months before a total eclipse.
    EXPECT_FALSE(lunarEclipseOfLunation(321));
    // Two lunations later, on 3 March 2026, an eclipse is found, so the empty result above is not
    // just a limit on the dates covered.
    EXPECT_TRUE(lunarEclipseOfLunation(323));
}

}  // namespace
