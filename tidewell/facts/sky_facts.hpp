// SPDX-License-Identifier: MIT
#pragma once

// What the sky holds for a place on a local date: the Moon's and the Sun's rising, transit and
// setting, the lit disk, the Moon's age and distance, and the next lunar eclipse, in the local
// time that the host gives, each rounded to the minute once from the exact instant.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/lunar_eclipse.hpp"
#include "astronomy/moon_apsides.hpp"
#include "astronomy/rise_set.hpp"
#include "local_time/zone.hpp"
#include "tidewell/moon/place.hpp"

namespace tidewell {

// An instant as the facts show it: the UT instant of its local minute and the zone's offset
// and name there.
struct ShownTime {
    std::int64_t unixSeconds = 0;  // UT, of the whole local minute
    std::int32_t utcOffsetSeconds = 0;
    std::string zone;
};

// A day's rising, transit and setting of a body at the place.
struct DayEvents {
    std::optional<ShownTime> rise;  // the day's first
    std::optional<ShownTime> transit;
    double transitAltitudeDeg = 0;
    std::optional<ShownTime> set;  // the day's first
    astronomy::AllDay allDay = astronomy::AllDay::neither;
    // Where on the horizon the first rise and the first set are, degrees east of north.
    double riseAzimuthDeg = 0;
    double setAzimuthDeg = 0;
    // A second rise or set in the day, as far north and south, or near midnight about once a
    // year anywhere; in order.
    std::vector<ShownTime> laterRises;
    std::vector<ShownTime> laterSets;
};

// Every rise, or every set, of the day in order.
std::vector<ShownTime> everyRise(const DayEvents& events);
std::vector<ShownTime> everySet(const DayEvents& events);

// The day's first dawn and dusk of a twilight: the Sun's centre coming up through and going
// down through its depth below the horizon; none where the Sun does not cross it that day.
struct Twilight {
    std::optional<ShownTime> dawn;
    std::optional<ShownTime> dusk;
};
// Civil, nautical and astronomical, as astronomy::twilightDepthsDeg.
using Twilights = std::array<Twilight, astronomy::twilightDepthsDeg.size()>;

enum class FullMoonRecord { none, closest, farthest };

struct NextEclipse {
    ShownTime greatest;
    astronomy::EclipseKind kind = astronomy::EclipseKind::penumbral;
    double umbralMagnitude = 0;
    std::optional<bool> moonAboveHorizon;  // none without a place
};

// The Moon's next least or greatest distance from the Earth.
struct NextApsis {
    ShownTime instant;
    double distanceKm = 0;
};

// A mark on the day's axis of the clock: an hour the clock reads ("6h"), or a change of the
// clocks, from the time they read to the time they were set to ("1>2h").
struct ClockMark {
    double unixSeconds = 0;
    std::string label;
    bool change = false;
};

// The Earth's umbra on the Moon's disk as it is drawn: the direction of its centre from the
// disk's, counted as the bright limb is, and that centre's distance and the umbra's radius in
// radii of the disk.
struct UmbraOnDisk {
    double directionUpDeg = 0;
    double centreDistance = 0;
    double radius = 0;
};

struct SkyFacts {
    std::optional<ObserverPlace> place;
    std::int64_t daySerial = 0;
    std::string zoneName;
    // The clock's hours 0, 6, 12, 18 and 24 where they fall in the day, and its changes.
    std::vector<ClockMark> clockMarks;
    // Whether the zone's clocks jumped over the whole date: it has no events and no length.
    bool dateSkipped = false;
    // Local midnight to the next, in UT (23 or 25 hours on the days the clocks change).
    double dayStartUnix = 0;
    double dayEndUnix = 0;
    std::optional<DayEvents> moon;  // none without a place
    std::optional<DayEvents> sun;
    Twilights twilights;  // all none without a place
    // The instant of the disk: local noon of the date, or the --time given, and as the clock
    // showed it; whether the clocks showed that time twice, the disk's being the first.
    double diskUnix = 0;
    ShownTime diskTime;
    bool diskTimeHappenedTwice = false;
    double litFraction = 0;
    bool waxing = false;
    // The bright limb's angle from the direction to the zenith, counter-clockwise, as the Moon
    // is drawn; from the north celestial pole without a place.
    double brightLimbUpDeg = 0;
    double altitudeDeg = 0;            // at the disk's instant; 0 without a place
    double azimuthDeg = 0;             // at the disk's instant, east of north; 0 without a place
    std::optional<UmbraOnDisk> umbra;  // at the disk's instant, while it falls on the Moon
    double ageSeconds = 0;             // since the true new moon
    double distanceKm = 0;
    double diameterDeg = 0;
    FullMoonRecord record = FullMoonRecord::none;  // on the local date of a full moon
    int recordYear = 0;
    bool fullMoonNearPerigee = false;  // a full moon within a day of a perigee on the date
    // From the local day's start; none past the true Moon's last year.
    std::optional<NextApsis> nextPerigee;
    std::optional<NextApsis> nextApogee;
    std::optional<NextEclipse> eclipse;
};

// One local day at a place, as --moon-times lists it.
struct SkyDay {
    double dayStartUnix = 0;
    double dayEndUnix = 0;
    DayEvents moon;
    DayEvents sun;
    Twilights twilights;
    double litFraction = 0;  // at local noon
};

// Whether the days' twilights are searched too, or left none, as a table without them needs.
enum class TwilightSearch { none, searched };

// The days of a table, asked for one after another: a day that follows the one before shares
// the instant of its midnight with it, and the Moon's and the Sun's places there.
class SkyDays {
  public:
    SkyDays(const ObserverPlace& place, local_time::Zone zone, TwilightSearch twilights);
    // None for a date that the zone skipped.
    std::optional<SkyDay> dayOf(std::int64_t daySerial);

  private:
    struct Midnight {
        std::int64_t daySerial = 0;
        std::int64_t unixSeconds = 0;
    };
    local_time::Zone zone_;
    TwilightSearch twilights_;
    astronomy::ConsecutiveEvents events_;
    std::optional<Midnight> lastEnd_;  // the midnight that ended the day before
};

// The Moon's disk at an instant: its lit part and, at a place, how it stands there.
struct DiskFacts {
    double litFraction = 0;
    bool waxing = false;
    double brightLimbUpDeg = 0;  // as SkyFacts has it
    double altitudeDeg = 0;      // 0 without a place
    double distanceKm = 0;
    double azimuthDeg = 0;             // east of north; 0 without a place
    std::optional<UmbraOnDisk> umbra;  // while the umbra falls on the Moon
};
DiskFacts diskAt(const std::optional<ObserverPlace>& place, double unixSeconds);

SkyFacts skyFactsFor(const local_time::Zone& zone, const std::optional<ObserverPlace>& place,
                     std::int64_t daySerial, std::optional<double> diskUnix = std::nullopt);

// The lengths of the day (the Sun above the horizon) and of the night in a local day, in whole
// minutes as the facts show them.
struct DayAndNight {
    long long dayMinutes = 0;
    long long nightMinutes = 0;
};
DayAndNight dayAndNightOf(const DayEvents& sun, double dayStartUnix, double dayEndUnix);
// The stretches of a local day with the Sun above the horizon, in order, in UT.
struct Stretch {
    double fromUnix = 0;
    double toUnix = 0;
};
std::vector<Stretch> daylightOf(const DayEvents& sun, double dayStartUnix, double dayEndUnix);
// The same at a place on a local date, from the Sun's rising and setting alone.
DayAndNight dayAndNightOn(const local_time::Zone& zone, const ObserverPlace& place,
                          std::int64_t daySerial);

// The Moon's and the Sun's altitudes at the place at an instant, as the sky page plots them.
double moonAltitudeAt(const ObserverPlace& place, double unixSeconds);
double sunAltitudeAt(const ObserverPlace& place, double unixSeconds);

}  // namespace tidewell
