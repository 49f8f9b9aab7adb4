// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "astronomy/coordinates.hpp"

// Rising, transit and setting of a body within a span of time, such as a local day.  The
// function h - h0 (the geocentric altitude less the standard altitude of the event) is sampled
// every two hours, and where it turns back near zero its turning point is sampled too (also
// just outside the span's ends), so that a rise and set minutes apart show as two changes of
// sign; each change of sign is found to a tenth of a second, and the transit is where the hour
// angle passes zero.  The events follow the almanac's definitions: for the Moon the upper
// limb on a horizon 34' below the true one (refraction, no air pressure model), parallax
// included; for the Sun its centre 50' below.
namespace astronomy {

// Where a body is at an instant, as the search needs it.
struct BodyPlace {
    Equatorial equatorial;  // apparent, geocentric
    // The geocentric altitude of the centre when the event happens.
    double standardAltitudeDeg = 0;
    double parallaxDeg = 0;  // equatorial horizontal parallax, for the transit's altitude
};
using BodyAt = std::function<BodyPlace(double jdUT)>;

// Whether a body without a rise and without a set in the span stayed above or below.
enum class AllDay { neither, up, down };

// A rising or a setting: its instant, and where on the horizon, seen from the place.
struct Crossing {
    double jdUT = 0;
    double azimuthDeg = 0;  // from north through east, [0, 360)
};

struct SkyEvents {
    std::vector<Crossing> rises;  // every one in the span, in order
    std::optional<double> transitJdUT;
    std::vector<Crossing> sets;
    double transitAltitudeDeg = 0;  // seen from the place, no refraction; with the transit only
    AllDay allDay = AllDay::neither;

    std::optional<double> riseJdUT() const { return firstOf(rises); }
    std::optional<double> setJdUT() const { return firstOf(sets); }

  private:
    static std::optional<double> firstOf(const std::vector<Crossing>& crossings) {
        return crossings.empty() ? std::nullopt : std::optional<double>(crossings.front().jdUT);
    }
};

// The Sun's centre at sunrise and sunset: 34 minutes of refraction and 16 of semidiameter
// below the horizon.
constexpr double sunStandardAltitudeDeg = -50.0 / 60;

// The Sun's centre this many degrees below the horizon begins the morning's and ends the
// evening's civil, nautical and astronomical twilight.
constexpr std::array<double, 3> twilightDepthsDeg{6, 12, 18};

// A span's sunrise and sunset, and its dawns (as rises) and dusks (as sets) at each depth of
// twilightDepthsDeg, in its order.
struct SunEvents {
    SkyEvents sun;
    std::array<SkyEvents, twilightDepthsDeg.size()> twilights;
};

SkyEvents skyEvents(const BodyAt& body, const Place& place, double startJdUT, double endJdUT);

// The Moon and the Sun as the search takes them, with Delta T (TT - UT) in seconds.
BodyPlace moonPlace(double jdUT, double deltaTSeconds);
BodyPlace sunPlace(double jdUT, double deltaTSeconds);

SkyEvents moonEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds);
SkyEvents sunEvents(const Place& place, double startJdUT, double endJdUT, double deltaTSeconds);

// The events of spans that follow one another, such as the days of a table: where a span starts
// at the instant the one before ended, the body's place there is taken over rather than computed
// again.  It was computed with the earlier span's Delta T, which moves by milliseconds a day: a
// thousandth of an arcsecond of the Moon's path.
struct BodyPlaceAt {
    double jdUT = 0;
    BodyPlace where;
};

class ConsecutiveEvents {
  public:
    explicit ConsecutiveEvents(const Place& place) : place_(place) {}
    SkyEvents moon(double startJdUT, double endJdUT, double deltaTSeconds);
    SkyEvents sun(double startJdUT, double endJdUT, double deltaTSeconds);
    SunEvents sunWithTwilights(double startJdUT, double endJdUT, double deltaTSeconds);

  private:
    Place place_;
    std::optional<BodyPlaceAt> lastMoon_;
    std::optional<BodyPlaceAt> lastSun_;
};

// Where the Moon and the Sun stand at an instant as seen from the place, no refraction.
Horizontal moonSeenFrom(const Place& place, double jdUT, double deltaTSeconds);
Horizontal sunSeenFrom(const Place& place, double jdUT, double deltaTSeconds);

}  // namespace astronomy
