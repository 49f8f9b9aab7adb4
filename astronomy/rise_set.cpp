#include "astronomy/rise_set.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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
// Two hours between samples: no body rises and sets again within them away from the polar
// regions (where the turning points near the horizon are sampled too), and the Moon's hour
// angle moves 29 degrees, far from the turn where it wraps.
constexpr double samplesPerDay = 12;
constexpr double toleranceDays = 1e-6;

struct Sample {
    double jdUT = 0;
    double aboveDeg = 0;  // altitude less the standard altitude: positive while up
    double hourAngleDeg = 0;
};

// The place with what every sample of a span shares: its latitude's sine and cosine, and the
// nutation's part of the sidereal time, which moves by a millisecond of time in a day.
struct Observer {
    Place place;
    double sinLatitude = 0;
    double cosLatitude = 1;
    double equationOfEquinoxesDeg = 0;
};

Observer observerAt(const Place& place, double jdUT) {
    return {place, sinDeg(place.latitudeDeg), cosDeg(place.latitudeDeg),
            signedDegrees(apparentSiderealTimeDeg(jdUT) - meanSiderealTimeDeg(jdUT))};
}

Sample sampleAt(const BodyAt& body, const Observer& observer, double jdUT) {
    const BodyPlace where = body(jdUT);
    const double hourAngle =
        hourAngleDeg(meanSiderealTimeDeg(jdUT) + observer.equationOfEquinoxesDeg, observer.place,
                     where.equatorial.rightAscensionDeg);
    const double declination = where.equatorial.declinationDeg;
    const double altitude = asinDeg(observer.sinLatitude * sinDeg(declination) +
                                    observer.cosLatitude * cosDeg(declination) * cosDeg(hourAngle));
    return {jdUT, altitude - where.standardAltitudeDeg, hourAngle};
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

// A body that turns back within this of the horizon may cross it and return between samples.
constexpr double grazingDeg = 8;

bool turnsNearTheHorizon(const Sample& a, const Sample& b, const Sample& c) {
    const bool top = b.aboveDeg >= a.aboveDeg && b.aboveDeg >= c.aboveDeg;
    const bool bottom = b.aboveDeg <= a.aboveDeg && b.aboveDeg <= c.aboveDeg;
    return (top && b.aboveDeg < 0 && b.aboveDeg > -grazingDeg) ||
           (bottom && b.aboveDeg >= 0 && b.aboveDeg < grazingDeg);
}

// The top (or bottom) of the curve between a and c, b the highest (lowest) of the three, by
// fitting parabolas a few times over while keeping the bracket.
Sample extremumNear(const BodyAt& body, const Observer& observer, Sample a, Sample b, Sample c) {
    const double sign = b.aboveDeg >= a.aboveDeg ? 1 : -1;
    for (int fit = 0; fit < 4; ++fit) {
        const double ab = b.jdUT - a.jdUT;
        const double cb = b.jdUT - c.jdUT;
        const double fromA = ab * (b.aboveDeg - c.aboveDeg);
        const double fromC = cb * (b.aboveDeg - a.aboveDeg);
        if (fromA == fromC) {
            break;
        }
        const double vertex = b.jdUT - 0.5 * (ab * fromA - cb * fromC) / (fromA - fromC);
        if (!(vertex > a.jdUT && vertex < c.jdUT) || std::abs(vertex - b.jdUT) < toleranceDays) {
            break;
        }
        const Sample next = sampleAt(body, observer, vertex);
        if (sign * next.aboveDeg > sign * b.aboveDeg) {
            (next.jdUT < b.jdUT ? c : a) = b;
            b = next;
        } else {
            (next.jdUT < b.jdUT ? a : c) = next;
        }
    }
    return b;
}

// The samples over the span, and where the body turns back near the horizon between two of
// them (grazing it, as it does far north and south), the turning point too, so that a rise and
// set between two samples shows as two changes of sign.
std::vector<Sample> samplesOver(const BodyAt& body, const Observer& observer, double startJdUT,
                                double endJdUT) {
    const int intervals =
        std::max(1, static_cast<int>(std::ceil((endJdUT - startJdUT) * samplesPerDay)));
    const double stepDays = (endJdUT - startJdUT) / intervals;
    std::vector<Sample> regular;
    regular.reserve(intervals + 1);
    for (int i = 0; i <= intervals; ++i) {
        regular.push_back(sampleAt(body, observer, startJdUT + i * stepDays));
    }
    std::vector<Sample> samples{regular.front()};
    for (std::size_t i = 1; i < regular.size(); ++i) {
        if (i + 1 < regular.size() &&
            turnsNearTheHorizon(regular[i - 1], regular[i], regular[i + 1])) {
            const Sample turn =
                extremumNear(body, observer, regular[i - 1], regular[i], regular[i + 1]);
            if (turn.jdUT < regular[i].jdUT) {
                samples.push_back(turn);
                samples.push_back(regular[i]);
            } else {
                samples.push_back(regular[i]);
                samples.push_back(turn);
            }
        } else {
            samples.push_back(regular[i]);
        }
    }
    return samples;
}

}  // namespace

SkyEvents skyEvents(const BodyAt& body, const Place& place, double startJdUT, double endJdUT) {
    const Observer observer = observerAt(place, startJdUT);
    const std::vector<Sample> samples = samplesOver(body, observer, startJdUT, endJdUT);
    const auto above = [&](double jdUT) { return sampleAt(body, observer, jdUT).aboveDeg; };
    const auto hourAngle = [&](double jdUT) { return sampleAt(body, observer, jdUT).hourAngleDeg; };
    SkyEvents events;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample& before = samples[i - 1];
        const Sample& after = samples[i];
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
    }
    if (!events.riseJdUT && !events.setJdUT) {
        events.allDay = samples.front().aboveDeg >= 0 ? AllDay::up : AllDay::down;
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

namespace {

// A body's place over a span of up to a day and a bit from its places at five instants, a
// quarter of the span apart, and the polynomial through them in between: the Moon's right
// ascension, declination and parallax are smooth enough over six hours that the polynomial
// stays within a hundredth of an arcsecond, and the search then costs five places, not fifty.
class FivePointPlace {
  public:
    template <typename PlaceAt>
    FivePointPlace(const PlaceAt& placeAt, double startJdUT, double endJdUT)
        : startJdUT_(startJdUT), stepDays_((endJdUT - startJdUT) / 4) {
        for (int i = 0; i < 5; ++i) {
            nodes_[i] = placeAt(startJdUT + i * stepDays_);
            // Right ascensions taken on from the first, past 360 where they wrap.
            if (i > 0) {
                nodes_[i].equatorial.rightAscensionDeg =
                    nodes_[i - 1].equatorial.rightAscensionDeg +
                    signedDegrees(nodes_[i].equatorial.rightAscensionDeg -
                                  nodes_[i - 1].equatorial.rightAscensionDeg);
            }
        }
    }

    BodyPlace operator()(double jdUT) const {
        const double x = (jdUT - startJdUT_) / stepDays_;
        std::array<double, 5> weights{};
        for (int i = 0; i < 5; ++i) {
            double weight = 1;
            for (int j = 0; j < 5; ++j) {
                if (j != i) {
                    weight *= (x - j) / (i - j);
                }
            }
            weights[i] = weight;
        }
        BodyPlace place{{0, 0}, 0, 0};
        for (int i = 0; i < 5; ++i) {
            place.equatorial.rightAscensionDeg +=
                weights[i] * nodes_[i].equatorial.rightAscensionDeg;
            place.equatorial.declinationDeg += weights[i] * nodes_[i].equatorial.declinationDeg;
            place.standardAltitudeDeg += weights[i] * nodes_[i].standardAltitudeDeg;
            place.parallaxDeg += weights[i] * nodes_[i].parallaxDeg;
        }
        place.equatorial.rightAscensionDeg = reduceDegrees(place.equatorial.rightAscensionDeg);
        return place;
    }

  private:
    double startJdUT_ = 0;
    double stepDays_ = 0;
    std::array<BodyPlace, 5> nodes_{};
};

// Spans longer than this are searched with the body's own places throughout.
constexpr double longestInterpolatedDays = 1.1;

template <typename PlaceAt>
SkyEvents eventsOf(const PlaceAt& placeAt, const Place& place, double startJdUT, double endJdUT) {
    if (endJdUT - startJdUT > longestInterpolatedDays || !(endJdUT > startJdUT)) {
        return skyEvents(placeAt, place, startJdUT, endJdUT);
    }
    return skyEvents(FivePointPlace(placeAt, startJdUT, endJdUT), place, startJdUT, endJdUT);
}

}  // namespace

SkyEvents moonEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds) {
    return eventsOf([deltaTSeconds](double jdUT) { return moonPlace(jdUT, deltaTSeconds); }, place,
                    startJdUT, endJdUT);
}

SkyEvents sunEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds) {
    return eventsOf([deltaTSeconds](double jdUT) { return sunPlace(jdUT, deltaTSeconds); }, place,
                    startJdUT, endJdUT);
}

double moonAltitudeDeg(const Place& place, double jdUT, double deltaTSeconds) {
    return transitAltitudeDeg([deltaTSeconds](double at) { return moonPlace(at, deltaTSeconds); },
                              place, jdUT);
}

}  // namespace astronomy
