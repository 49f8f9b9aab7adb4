#include "astronomy/rise_set.hpp"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/sun_position.hpp"

namespace astronomy {
namespace {

constexpr double horizonRefractionDeg = 34.0 / 60;
constexpr double sunStandardAltitudeDeg = -50.0 / 60;
// The Moon's radius is 0.2725 of the Earth's equatorial radius, so the standard altitude of
// its centre is the parallax less the semidiameter (0.2725 parallax) less the refraction.
constexpr double moonParallaxLessSemidiameter = 0.7275;
// An hour between samples: no body rises and sets again within it away from the polar
// regions, and the Moon's hour angle moves 14.5 degrees, far from the turn where it wraps.
constexpr double samplesPerDay = 24;
constexpr double toleranceDays = 1e-6;

struct Sample {
    double jdUT = 0;
    double aboveDeg = 0;  // altitude less the standard altitude: positive while up
    double hourAngleDeg = 0;
};

Sample sampleAt(const BodyAt& body, const Place& place, double jdUT) {
    const BodyPlace where = body(jdUT);
    const double hourAngle =
        hourAngleDeg(apparentSiderealTimeDeg(jdUT), place, where.equatorial.rightAscensionDeg);
    const Horizontal horizontal =
        horizontalOf(hourAngle, where.equatorial.declinationDeg, place.latitudeDeg);
    return {jdUT, horizontal.altitudeDeg - where.standardAltitudeDeg, hourAngle};
}

// The root of a function that changes sign between a and b, by false position with the
// Illinois change, which keeps the bracket from creeping up from one side.
template <typename Function>
double rootBetween(const Function& value, double a, double valueA, double b, double valueB) {
    double latest = a;
    int keptSide = 0;
    for (int step = 0; step < 60; ++step) {
        const double next = b - valueB * (b - a) / (valueB - valueA);
        const double valueNext = value(next);
        if (std::abs(next - latest) < toleranceDays || valueNext == 0) {
            return next;
        }
        latest = next;
        if ((valueNext > 0) == (valueB > 0)) {
            b = next;
            valueB = valueNext;
            if (keptSide < 0) {
                valueA /= 2;
            }
            keptSide = -1;
        } else {
            a = next;
            valueA = valueNext;
            if (keptSide > 0) {
                valueB /= 2;
            }
            keptSide = 1;
        }
    }
    return latest;
}

double transitAltitudeDeg(const BodyAt& body, const Place& place, double jdUT) {
    const BodyPlace where = body(jdUT);
    const double hourAngle =
        hourAngleDeg(apparentSiderealTimeDeg(jdUT), place, where.equatorial.rightAscensionDeg);
    const TopocentricPlace seen = topocentricOf(hourAngle, where.equatorial.declinationDeg,
                                                where.parallaxDeg, place.latitudeDeg);
    return horizontalOf(seen.hourAngleDeg, seen.declinationDeg, place.latitudeDeg).altitudeDeg;
}

}  // namespace

SkyEvents skyEvents(const BodyAt& body, const Place& place, double startJdUT, double endJdUT) {
    const auto intervals = static_cast<int>(std::ceil((endJdUT - startJdUT) * samplesPerDay));
    const double stepDays = (endJdUT - startJdUT) / std::max(intervals, 1);
    const auto above = [&](double jdUT) { return sampleAt(body, place, jdUT).aboveDeg; };
    const auto hourAngle = [&](double jdUT) { return sampleAt(body, place, jdUT).hourAngleDeg; };
    SkyEvents events;
    const Sample first = sampleAt(body, place, startJdUT);
    Sample before = first;
    for (int interval = 1; interval <= std::max(intervals, 1); ++interval) {
        const Sample after = sampleAt(body, place, startJdUT + interval * stepDays);
        if (!events.riseJdUT && before.aboveDeg < 0 && after.aboveDeg >= 0) {
            events.riseJdUT =
                rootBetween(above, before.jdUT, before.aboveDeg, after.jdUT, after.aboveDeg);
        }
        if (!events.setJdUT && before.aboveDeg >= 0 && after.aboveDeg < 0) {
            events.setJdUT =
                rootBetween(above, before.jdUT, before.aboveDeg, after.jdUT, after.aboveDeg);
        }
        // The hour angle wraps from +180 to -180 at the lower transit; only the upper one is
        // a change of sign between nearby values.
        if (!events.transitJdUT && before.hourAngleDeg < 0 && after.hourAngleDeg >= 0 &&
            after.hourAngleDeg - before.hourAngleDeg < 180) {
            events.transitJdUT = rootBetween(hourAngle, before.jdUT, before.hourAngleDeg,
                                             after.jdUT, after.hourAngleDeg);
            events.transitAltitudeDeg = transitAltitudeDeg(body, place, *events.transitJdUT);
        }
        before = after;
    }
    if (!events.riseJdUT && !events.setJdUT) {
        events.allDay = first.aboveDeg >= 0 ? AllDay::up : AllDay::down;
    }
    return events;
}

BodyPlace moonPlace(double jdUT, double deltaTSeconds) {
    const MoonApparent moon = moonApparent(ttOfUt(jdUT, deltaTSeconds));
    return {moon.equatorial, moonParallaxLessSemidiameter * moon.parallaxDeg - horizonRefractionDeg,
            moon.parallaxDeg};
}

BodyPlace sunPlace(double jdUT, double deltaTSeconds) {
    return {sunApparent(ttOfUt(jdUT, deltaTSeconds)).equatorial, sunStandardAltitudeDeg, 0};
}

SkyEvents moonEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds) {
    return skyEvents([deltaTSeconds](double jdUT) { return moonPlace(jdUT, deltaTSeconds); }, place,
                     startJdUT, endJdUT);
}

SkyEvents sunEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds) {
    return skyEvents([deltaTSeconds](double jdUT) { return sunPlace(jdUT, deltaTSeconds); }, place,
                     startJdUT, endJdUT);
}

double moonAltitudeDeg(const Place& place, double jdUT, double deltaTSeconds) {
    return transitAltitudeDeg([deltaTSeconds](double at) { return moonPlace(at, deltaTSeconds); },
                              place, jdUT);
}

}  // namespace astronomy
