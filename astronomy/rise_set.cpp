// SPDX-License-Identifier: MIT
#include "astronomy/rise_set.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/sun_position.hpp"

namespace astronomy {
namespace {

constexpr double horizonRefractionDeg = 34.0 / 60;
// The Sun's equatorial horizontal parallax at one astronomical unit (IAU 1976); its change
// with the distance, a sixth of an arcsecond, is left out.
constexpr double sunParallaxDeg = 8.794148 / 3600;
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

double hourAngleOf(const BodyPlace& where, const Observer& observer, double jdUT) {
    return hourAngleDeg(meanSiderealTimeDeg(jdUT) + observer.equationOfEquinoxesDeg, observer.place,
                        where.equatorial.rightAscensionDeg);
}

template <typename Body>
Sample sampleAt(const Body& body, const Observer& observer, double jdUT) {
    const BodyPlace where = body(jdUT);
    const double hourAngle = hourAngleOf(where, observer, jdUT);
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

// Where the body is seen from the place, at its hour angle there: parallax included, no
// refraction.
Horizontal seenFrom(const BodyPlace& where, double hourAngle, const Place& place) {
    const TopocentricPlace seen = topocentricOf(hourAngle, where.equatorial.declinationDeg,
                                                where.parallaxDeg, place.latitudeDeg);
    return horizontalOf(seen.hourAngleDeg, seen.declinationDeg, place.latitudeDeg);
}

template <typename Body>
Horizontal seenFrom(const Body& body, const Place& place, double jdUT) {
    const BodyPlace where = body(jdUT);
    return seenFrom(
        where,
        hourAngleDeg(apparentSiderealTimeDeg(jdUT), place, where.equatorial.rightAscensionDeg),
        place);
}

// The azimuth at a rising or setting, with the sidereal time's nutation of the span.
template <typename Body>
double azimuthAt(const Body& body, const Observer& observer, double jdUT) {
    const BodyPlace where = body(jdUT);
    return seenFrom(where, hourAngleOf(where, observer, jdUT), observer.place).azimuthDeg;
}

// A body that turns back within this of the horizon may cross it and return between samples.
constexpr double grazingDeg = 8;

// The horizons of one search, each this far below the one of the body's standard altitude
// (the twilights' below the Sun's): the samples are shared, the changes of sign are each
// horizon's own.
using Lowerings = std::span<const double>;

bool nearAHorizon(const Sample& sample, Lowerings lowerings) {
    return std::any_of(lowerings.begin(), lowerings.end(), [&](double lowering) {
        return std::abs(sample.aboveDeg + lowering) < grazingDeg;
    });
}

bool turnsNearAHorizon(const Sample& a, const Sample& b, const Sample& c, Lowerings lowerings) {
    const bool top = b.aboveDeg >= a.aboveDeg && b.aboveDeg >= c.aboveDeg;
    const bool bottom = b.aboveDeg <= a.aboveDeg && b.aboveDeg <= c.aboveDeg;
    return std::any_of(lowerings.begin(), lowerings.end(), [&](double lowering) {
        const double above = b.aboveDeg + lowering;
        return (top && above < 0 && above > -grazingDeg) ||
               (bottom && above >= 0 && above < grazingDeg);
    });
}

// The top (or bottom) of the curve between a and c, b the highest (lowest) of the three, by
// fitting parabolas a few times over while keeping the bracket.
template <typename Body>
Sample extremumNear(const Body& body, const Observer& observer, Sample a, Sample b, Sample c) {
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

// The samples over the span, and where the body turns back near a horizon (grazing it, as it
// does far north and south), the turning point too, so that a rise and set between two samples
// shows as two changes of sign.  Where the span starts or ends near a horizon, a sample a step
// beyond it finds a turn in the first or the last step.
template <typename Body>
std::vector<Sample> samplesOver(const Body& body, const Observer& observer, double startJdUT,
                                double endJdUT, Lowerings lowerings) {
    const int intervals =
        std::max(1, static_cast<int>(std::ceil((endJdUT - startJdUT) * samplesPerDay)));
    const double stepDays = (endJdUT - startJdUT) / intervals;
    const auto sampleOfStep = [&](int i) {
        return sampleAt(body, observer, startJdUT + i * stepDays);
    };
    std::vector<Sample> regular;
    regular.reserve(intervals + 3);
    for (int i = 0; i <= intervals; ++i) {
        regular.push_back(sampleOfStep(i));
    }
    std::vector<Sample> samples = regular;
    if (nearAHorizon(regular.front(), lowerings)) {
        regular.insert(regular.begin(), sampleOfStep(-1));
    }
    if (nearAHorizon(regular.back(), lowerings)) {
        regular.push_back(sampleOfStep(intervals + 1));
    }
    for (std::size_t i = 1; i + 1 < regular.size(); ++i) {
        if (turnsNearAHorizon(regular[i - 1], regular[i], regular[i + 1], lowerings)) {
            const Sample turn =
                extremumNear(body, observer, regular[i - 1], regular[i], regular[i + 1]);
            if (turn.jdUT > startJdUT && turn.jdUT < endJdUT) {
                samples.push_back(turn);
            }
        }
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.jdUT < b.jdUT; });
    return samples;
}

// The risings and settings over one horizon, from the samples of the span.
template <typename Body>
void crossingsOver(const Body& body, const Observer& observer, const std::vector<Sample>& samples,
                   double lowering, SkyEvents& events) {
    const auto above = [&](double jdUT) {
        return sampleAt(body, observer, jdUT).aboveDeg + lowering;
    };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double before = samples[i - 1].aboveDeg + lowering;
        const double after = samples[i].aboveDeg + lowering;
        if ((before < 0) != (after < 0)) {
            const double jdUT =
                rootBetween(above, samples[i - 1].jdUT, before, samples[i].jdUT, after);
            (after >= 0 ? events.rises : events.sets)
                .push_back({jdUT, azimuthAt(body, observer, jdUT)});
        }
    }
    if (events.rises.empty() && events.sets.empty()) {
        events.allDay = samples.front().aboveDeg + lowering >= 0 ? AllDay::up : AllDay::down;
    }
}

// The hour angle wraps from +180 to -180 at the lower transit; only the upper one is a change
// of sign between nearby values.
template <typename Body>
void transitOf(const Body& body, const Observer& observer, const std::vector<Sample>& samples,
               SkyEvents& events) {
    const auto hourAngle = [&](double jdUT) { return hourAngleOf(body(jdUT), observer, jdUT); };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample& before = samples[i - 1];
        const Sample& after = samples[i];
        if (before.hourAngleDeg < 0 && after.hourAngleDeg >= 0 &&
            after.hourAngleDeg - before.hourAngleDeg < 180) {
            events.transitJdUT = rootBetween(hourAngle, before.jdUT, before.hourAngleDeg,
                                             after.jdUT, after.hourAngleDeg);
            events.transitAltitudeDeg =
                seenFrom(body, observer.place, *events.transitJdUT).altitudeDeg;
            return;
        }
    }
}

// The events over each horizon, all with the one transit.
template <typename Body, std::size_t count>
std::array<SkyEvents, count> eventsOfBody(const Body& body, const Place& place, double startJdUT,
                                          double endJdUT,
                                          const std::array<double, count>& lowerings) {
    const Observer observer = observerAt(place, startJdUT);
    const std::vector<Sample> samples =
        samplesOver(body, observer, startJdUT, endJdUT, Lowerings(lowerings));
    SkyEvents transit;
    transitOf(body, observer, samples, transit);
    std::array<SkyEvents, count> events;
    for (std::size_t i = 0; i < count; ++i) {
        events[i] = transit;
        crossingsOver(body, observer, samples, lowerings[i], events[i]);
    }
    return events;
}

template <typename Body>
SkyEvents eventsOfBody(const Body& body, const Place& place, double startJdUT, double endJdUT) {
    return eventsOfBody(body, place, startJdUT, endJdUT, std::array<double, 1>{0})[0];
}

// The geocentric altitude of the Sun's centre when the place sees it at a depth below the
// horizon: the place sees it lower by its parallax, nine arcseconds, which decides whether a
// twilight that only just deepens enough happens at all.  (Sunrise and sunset keep the
// almanac's geocentric 50'.)
double twilightStandardAltitudeDeg(double depthDeg) {
    return -depthDeg + sunParallaxDeg * cosDeg(depthDeg);
}

}  // namespace

SkyEvents skyEvents(const BodyAt& body, const Place& place, double startJdUT, double endJdUT) {
    return eventsOfBody(body, place, startJdUT, endJdUT);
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
// The polynomial is held by its coefficients in the quarters from the middle instant.
class FivePointPlace {
  public:
    FivePointPlace(std::array<BodyPlace, 5> nodes, double startJdUT, double endJdUT)
        : middleJdUT_(startJdUT + (endJdUT - startJdUT) / 2), stepDays_((endJdUT - startJdUT) / 4) {
        // Right ascensions taken on from the first, past 360 where they wrap.
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            nodes[i].equatorial.rightAscensionDeg =
                nodes[i - 1].equatorial.rightAscensionDeg +
                signedDegrees(nodes[i].equatorial.rightAscensionDeg -
                              nodes[i - 1].equatorial.rightAscensionDeg);
        }
        rightAscension_ = coefficientsOf(
            nodes, [](const BodyPlace& node) { return node.equatorial.rightAscensionDeg; });
        declination_ = coefficientsOf(
            nodes, [](const BodyPlace& node) { return node.equatorial.declinationDeg; });
        standardAltitude_ =
            coefficientsOf(nodes, [](const BodyPlace& node) { return node.standardAltitudeDeg; });
        parallax_ = coefficientsOf(nodes, [](const BodyPlace& node) { return node.parallaxDeg; });
    }

    BodyPlace operator()(double jdUT) const {
        const double t = (jdUT - middleJdUT_) / stepDays_;
        return {{reduceDegrees(valueAt(rightAscension_, t)), valueAt(declination_, t)},
                valueAt(standardAltitude_, t),
                valueAt(parallax_, t)};
    }

  private:
    using Coefficients = std::array<double, 5>;

    // The quartic through the values at t = -2, -1, 0, 1, 2, by its central differences.
    template <typename Part>
    static Coefficients coefficientsOf(const std::array<BodyPlace, 5>& nodes, const Part& part) {
        const double a = part(nodes[0]);
        const double b = part(nodes[1]);
        const double c = part(nodes[2]);
        const double d = part(nodes[3]);
        const double e = part(nodes[4]);
        return {c, (a - 8 * b + 8 * d - e) / 12, (-a + 16 * b - 30 * c + 16 * d - e) / 24,
                (-a + 2 * b - 2 * d + e) / 12, (a - 4 * b + 6 * c - 4 * d + e) / 24};
    }

    static double valueAt(const Coefficients& k, double t) {
        return k[0] + t * (k[1] + t * (k[2] + t * (k[3] + t * k[4])));
    }

    double middleJdUT_ = 0;
    double stepDays_ = 0;
    Coefficients rightAscension_{};
    Coefficients declination_{};
    Coefficients standardAltitude_{};
    Coefficients parallax_{};
};

// Spans longer than this are searched with the body's own places throughout.
constexpr double longestInterpolatedDays = 1.1;

// A search over a span, given the body's places there: for a span of a day or so the
// polynomial through five of them, the one at its start taken from the span before where that
// one ended at the same instant, and the one at its end kept for a span that follows.
template <typename PlaceAt, typename Search>
auto searchedWith(const PlaceAt& placeAt, double startJdUT, double endJdUT,
                  std::optional<BodyPlaceAt>& shared, const Search& search) {
    if (endJdUT - startJdUT > longestInterpolatedDays || !(endJdUT > startJdUT)) {
        shared.reset();
        return search(placeAt);
    }
    const double stepDays = (endJdUT - startJdUT) / 4;
    std::array<BodyPlace, 5> nodes{};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const bool taken = i == 0 && shared && shared->jdUT == startJdUT;
        nodes[i] = taken ? shared->where : placeAt(startJdUT + static_cast<double>(i) * stepDays);
    }
    shared = BodyPlaceAt{endJdUT, nodes.back()};
    return search(FivePointPlace(nodes, startJdUT, endJdUT));
}

template <typename PlaceAt>
SkyEvents eventsOf(const PlaceAt& placeAt, const Place& place, double startJdUT, double endJdUT,
                   std::optional<BodyPlaceAt>& shared) {
    return searchedWith(placeAt, startJdUT, endJdUT, shared, [&](const auto& body) {
        return eventsOfBody(body, place, startJdUT, endJdUT);
    });
}

// The twilights are the Sun's risings and settings with its centre on lower horizons; their
// transits are the Sun's own.
template <typename Body>
SunEvents sunEventsOfBody(const Body& sun, const Place& place, double startJdUT, double endJdUT) {
    std::array<double, twilightDepthsDeg.size() + 1> lowerings{0};
    for (std::size_t i = 0; i < twilightDepthsDeg.size(); ++i) {
        lowerings[i + 1] =
            sunStandardAltitudeDeg - twilightStandardAltitudeDeg(twilightDepthsDeg[i]);
    }
    const auto events = eventsOfBody(sun, place, startJdUT, endJdUT, lowerings);
    SunEvents sunEvents{events[0], {}};
    std::copy(events.begin() + 1, events.end(), sunEvents.twilights.begin());
    return sunEvents;
}

auto moonPlaceWith(double deltaTSeconds) {
    return [deltaTSeconds](double jdUT) { return moonPlace(jdUT, deltaTSeconds); };
}

auto sunPlaceWith(double deltaTSeconds) {
    return [deltaTSeconds](double jdUT) { return sunPlace(jdUT, deltaTSeconds); };
}

}  // namespace

SkyEvents moonEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds) {
    std::optional<BodyPlaceAt> none;
    return eventsOf(moonPlaceWith(deltaTSeconds), place, startJdUT, endJdUT, none);
}

SkyEvents sunEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds) {
    std::optional<BodyPlaceAt> none;
    return eventsOf(sunPlaceWith(deltaTSeconds), place, startJdUT, endJdUT, none);
}

SkyEvents ConsecutiveEvents::moon(double startJdUT, double endJdUT, double deltaTSeconds) {
    return eventsOf(moonPlaceWith(deltaTSeconds), place_, startJdUT, endJdUT, lastMoon_);
}

SkyEvents ConsecutiveEvents::sun(double startJdUT, double endJdUT, double deltaTSeconds) {
    return eventsOf(sunPlaceWith(deltaTSeconds), place_, startJdUT, endJdUT, lastSun_);
}

SunEvents ConsecutiveEvents::sunWithTwilights(double startJdUT, double endJdUT,
                                              double deltaTSeconds) {
    return searchedWith(
        sunPlaceWith(deltaTSeconds), startJdUT, endJdUT, lastSun_,
        [&](const auto& sun) { return sunEventsOfBody(sun, place_, startJdUT, endJdUT); });
}

Horizontal moonSeenFrom(const Place& place, double jdUT, double deltaTSeconds) {
    return seenFrom(moonPlaceWith(deltaTSeconds), place, jdUT);
}

Horizontal sunSeenFrom(const Place& place, double jdUT, double deltaTSeconds) {
    return seenFrom(sunPlaceWith(deltaTSeconds), place, jdUT);
}

}  // namespace astronomy
