// SPDX-License-Identifier: MIT
#include "tidewell/facts/sky_facts.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "astronomy/angles.hpp"
#include "astronomy/coordinates.hpp"
#include "astronomy/delta_t.hpp"
#include "astronomy/illumination.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/moon_apsides.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/sun_position.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "local_time/local_day.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace tidewell {
namespace {

// Works out the facts of the Moon and the Sun for one local date: rises, transits and sets,
// twilights, the lit disk, full moon records, and the next perigee, apogee and lunar eclipse.
// Instants come in as Unix seconds, go to Julian dates in UT and on to TT through delta T for the
// astronomy calls, and come back as local minutes by way of shownTime. skyFactsFor gathers
// everything for a single date, while SkyDays gives a shorter record per day for a table and
// carries the last midnight and the event search's state from call to call. Both find a day's
// events through dayEventsAt. Without a place there are no events, and directions on the disk
// count from north.
double deltaTAt(double jdUT) {
    return astronomy::deltaTSeconds(astronomy::decimalYearOfJulianDate(jdUT));
}

// Delta T is looked up by the UT date, so the Unix seconds become a UT Julian date first and only
// then TT.
double ttOfUnix(double unixSeconds) {
    const double jdUT = calendar::julianDateOfUnixSeconds(unixSeconds);
    return astronomy::ttOfUt(jdUT, deltaTAt(jdUT));
}

// The local date, hour and minute are put together as if they were UT, and the zone's offset is
// then taken off to reach the true instant of that minute. With an offset of 3600, the instant
// 86410 reads 01:00:10 on the clock; its minute gives 90000, less 3600 is 86400. The seconds are
// gone after this, so exact work must be done on the instant before it comes here.
ShownTime shownTime(const local_time::Zone& zone, double unixSeconds) {
    const true_moon::LocalMinute local = true_moon::localMinute(zone, unixSeconds);
    const std::int64_t localSeconds =
        calendar::unixSecondsOfDaySerial(local.daySerial) + local.hour * 3600 + local.minute * 60;
    // Floor, not a plain cast, because instants before 1970 are negative: a cast would take -0.5
    // to 0, the second after, which could lie on the other side of a change of the clocks.
    const auto instant = static_cast<std::int64_t>(std::floor(unixSeconds));
    const std::int64_t offset = zone.offsetSecondsAt(instant);
    return {localSeconds - offset, static_cast<std::int32_t>(offset), local.zone};
}

// An event that does not happen stays none the whole way through, so callers need no test of their
// own.
std::optional<ShownTime> shownTime(const local_time::Zone& zone,
                                   const std::optional<double>& jdUT) {
    if (!jdUT) {
        return std::nullopt;
    }
    return shownTime(zone, calendar::unixSecondsOfJulianDate(*jdUT));
}

// Starts at index 1 because the first crossing has its own field in DayEvents. A list of none or
// one gives an empty result.
std::vector<ShownTime> shownAfterTheFirst(const local_time::Zone& zone,
                                          const std::vector<astronomy::Crossing>& crossings) {
    std::vector<ShownTime> later;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        later.push_back(shownTime(zone, calendar::unixSecondsOfJulianDate(crossings[i].jdUT)));
    }
    return later;
}

// The 0 for an empty list is a filler and reads the same as due north, so a user of the azimuth
// has to look first at whether there is a rise or set.
double firstAzimuthOf(const std::vector<astronomy::Crossing>& crossings) {
    return crossings.empty() ? 0 : crossings.front().azimuthDeg;
}

// The values are matched to the fields of DayEvents by position. Several neighbours share a type,
// so a changed order of fields there could still compile and swap rises with sets.
DayEvents dayEventsOf(const local_time::Zone& zone, const astronomy::SkyEvents& events) {
    return {shownTime(zone, events.riseJdUT()),
            shownTime(zone, events.transitJdUT),
            events.transitAltitudeDeg,
            shownTime(zone, events.setJdUT()),
            events.allDay,
            firstAzimuthOf(events.rises),
            firstAzimuthOf(events.sets),
            shownAfterTheFirst(zone, events.rises),
            shownAfterTheFirst(zone, events.sets)};
}

// The same index stands for the same depth on both sides, in the order of
// astronomy::twilightDepthsDeg, which also fixes the array's size.
Twilights twilightsOf(const local_time::Zone& zone, const astronomy::SunEvents& events) {
    Twilights twilights;
    for (std::size_t i = 0; i < twilights.size(); ++i) {
        twilights[i] = {shownTime(zone, events.twilights[i].riseJdUT()),
                        shownTime(zone, events.twilights[i].setJdUT())};
    }
    return twilights;
}

// Nothing is sorted here: the result is in order only because the first comes before the later
// ones and those are already in order.
std::vector<ShownTime> firstAndLater(const std::optional<ShownTime>& first,
                                     const std::vector<ShownTime>& later) {
    std::vector<ShownTime> every;
    if (first) {
        every.push_back(*first);
    }
    every.insert(every.end(), later.begin(), later.end());
    return every;
}

// The distance is from the Earth's centre, so the full moon records and their ranking are the same
// for every place.
double moonDistanceAtUnix(double unixSeconds) {
    return astronomy::moonGeocentric(ttOfUnix(unixSeconds)).distanceKm;
}

// Whether the full moon on a date is the year's closest or farthest of the full moons whose
// local dates fall in that year.
FullMoonRecord fullMoonRecordOn(const local_time::Zone& zone, std::int64_t daySerial, int& year) {
    const true_moon::PhaseEvent onDate = true_moon::fullMoonOnOrAfter(zone, daySerial);
    // The search gives the next full moon, which may be weeks off. Leaving here keeps year as the
    // caller set it; past this point year is written even if the answer turns out to be none.
    if (onDate.local.daySerial != daySerial) {
        return FullMoonRecord::none;
    }
    year = onDate.local.year;
    const double distance = moonDistanceAtUnix(onDate.unixSeconds);
    bool closest = true;
    bool farthest = true;
    true_moon::PhaseEvent fullMoon =
        true_moon::fullMoonOnOrAfter(zone, calendar::dateToDaySerial(1, 1, year));
    // Walks through the full moons of the local year, the date's own among them; that one compares
    // equal to itself, so >= and <= leave both flags standing. For a date at 380000 km, another at
    // 357000 clears closest and one at 406000 clears farthest, which leaves none.
    while (fullMoon.local.year == year) {
        const double other = moonDistanceAtUnix(fullMoon.unixSeconds);
        closest = closest && other >= distance;
        farthest = farthest && other <= distance;
        // The step to the next date is what moves the loop on: a search from the same date would
        // find the same full moon again.
        fullMoon = true_moon::fullMoonOnOrAfter(zone, fullMoon.local.daySerial + 1);
    }
    return closest ? FullMoonRecord::closest
                   : (farthest ? FullMoonRecord::farthest : FullMoonRecord::none);
}

// Whether an instant's local date is past the last year the true Moon covers.
bool isPastTheLastYear(const ShownTime& time) {
    // The offset moves the instant to local time before the date is taken. 23:30 UT on 31 December
    // with an offset of 3600 is 00:30 on 1 January, and so belongs to the next year.
    const std::int64_t localDay =
        calendar::daySerialOfUnixSeconds(time.unixSeconds + time.utcOffsetSeconds);
    return calendar::dateOfDaySerial(localDay).year > astronomy::lastCoveredYear;
}

// Delta T is looked up with the TT date here, as the UT date is not yet known. The two differ by
// delta T itself, a span in which its value hardly changes.
double unixOfTt(double jdTT) {
    return calendar::unixSecondsOfJulianDate(astronomy::utOfTt(jdTT, deltaTAt(jdTT)));
}

// A full moon on the date whose instant is within a day of a perigee.
bool fullMoonNearPerigeeOn(const local_time::Zone& zone, std::int64_t daySerial) {
    const true_moon::PhaseEvent fullMoon = true_moon::fullMoonOnOrAfter(zone, daySerial);
    if (fullMoon.local.daySerial != daySerial) {
        return false;
    }
    constexpr double dayTT = 1.0;
    const double fullMoonTT = ttOfUnix(fullMoon.unixSeconds);
    // The search starts a day before the full moon, so one call covers both sides. Perigees are
    // about four weeks apart, so no second one can fall in the two days and the first found
    // decides. For a full moon at 100.0 the search runs from 99.0: a perigee at 100.8 counts, one
    // at 101.2 does not.
    const std::optional<astronomy::ApsisEvent> perigee =
        astronomy::nextApsis(fullMoonTT - dayTT, astronomy::Apsis::perigee);
    return perigee && perigee->jdTT <= fullMoonTT + dayTT;
}

// The next perigee or apogee from an instant, but none whose local date is past the last
// year the true Moon covers.
std::optional<NextApsis> nextApsisFrom(const local_time::Zone& zone, double unixSeconds,
                                       astronomy::Apsis apsis) {
    const std::optional<astronomy::ApsisEvent> event =
        astronomy::nextApsis(ttOfUnix(unixSeconds), apsis);
    if (!event) {
        return std::nullopt;
    }
    const NextApsis next{shownTime(zone, unixOfTt(event->jdTT)), event->distanceKm};
    // Tested after the change to local time, because the limit is on the local date: near the
    // year's end the UT date can give another answer.
    return isPastTheLastYear(next.instant) ? std::nullopt : std::optional<NextApsis>(next);
}

std::optional<NextEclipse> nextEclipseFrom(const local_time::Zone& zone,
                                           const std::optional<ObserverPlace>& place,
                                           double unixSeconds) {
    const std::optional<astronomy::LunarEclipse> eclipse =
        astronomy::nextLunarEclipse(ttOfUnix(unixSeconds));
    if (!eclipse) {
        return std::nullopt;
    }
    const double jdUT = astronomy::utOfTt(eclipse->greatestJdTT, deltaTAt(eclipse->greatestJdTT));
    const double greatestUnix = calendar::unixSecondsOfJulianDate(jdUT);
    // The empty last value leaves moonAboveHorizon as none, which differs from false: without a
    // place the question has no answer.
    NextEclipse next{shownTime(zone, greatestUnix), eclipse->kind, eclipse->umbralMagnitude, {}};
    // The lists and F know no full moon after the last year, so no eclipse either.
    if (isPastTheLastYear(next.greatest)) {
        return std::nullopt;
    }
    // Tells of the instant of greatest eclipse alone; the Moon may rise or set during the rest of
    // the eclipse.
    if (place) {
        const astronomy::BodyPlace moon = astronomy::moonPlace(jdUT, deltaTAt(jdUT));
        const double hourAngle =
            astronomy::hourAngleDeg(astronomy::apparentSiderealTimeDeg(jdUT), place->where,
                                    moon.equatorial.rightAscensionDeg);
        // Up as the rising and setting count it: the upper limb above the horizon.
        next.moonAboveHorizon = astronomy::horizontalOf(hourAngle, moon.equatorial.declinationDeg,
                                                        place->where.latitudeDeg)
                                    .altitudeDeg >= moon.standardAltitudeDeg;
    }
    return next;
}

// Whether the clocks showed an instant's local time twice, as where they went back over it.
bool clockTimeHappenedTwice(const local_time::Zone& zone, double unixSeconds) {
    // Reads the clock at the instant, then asks the zone which instants that reading stands for.
    // If the clocks go back from 3:00 to 2:00, both passes of 2:30 give the same reading, so
    // either instant answers true.
    const local_time::LocalClock clock =
        local_time::localClockAt(zone, static_cast<std::int64_t>(std::floor(unixSeconds)));
    const std::int64_t second = clock.hour * 3600 + clock.minute * 60 + clock.second;
    return local_time::instantOfClockTime(zone, clock.daySerial, second).kind ==
           local_time::ClockTimeKind::twice;
}

// "2", or "2:30" for a clock time in seconds of its day.
std::string hourText(std::int64_t secondOfDay) {
    std::array<char, 32> text{};
    const auto hour = static_cast<long long>(secondOfDay / 3600);
    const auto minute = static_cast<long long>(secondOfDay / 60 % 60);
    // 9000 seconds is hour 2 and minute 150 % 60 = 30, so "2:30"; 21600 has minute 0 and gives
    // "6". Seconds are dropped, and the callers add the "h".
    if (minute == 0) {
        std::snprintf(text.data(), text.size(), "%lld", hour);
    } else {
        std::snprintf(text.data(), text.size(), "%lld:%02lld", hour, minute);
    }
    return text.data();
}

std::vector<ClockMark> clockMarksOf(const local_time::Zone& zone, std::int64_t daySerial,
                                    const local_time::LocalDay& day) {
    std::vector<ClockMark> marks;
    for (const std::int64_t hour : {0, 6, 12, 18}) {
        const local_time::ClockInstant at =
            local_time::instantOfClockTime(zone, daySerial, hour * 3600);
        // An hour that the clocks jumped over has no instant and gets no mark. Where the clocks go
        // from 0:00 straight to 1:00, the axis has no "0h".
        if (at.kind != local_time::ClockTimeKind::skipped) {
            marks.push_back(
                {static_cast<double>(at.unixSeconds), hourText(hour * 3600).append("h"), false});
        }
    }
    // Set at the day's real end, not 24 hours after its start, so it also holds on days of 23 or
    // 25 hours.
    marks.push_back({static_cast<double>(day.endUnix), "24h", false});
    // The changes from the day's first instant on, one where the clocks jumped to it.
    for (std::optional<std::int64_t> change = zone.nextChange(day.startUnix - 1, day.endUnix - 1);
         change; change = zone.nextChange(*change, day.endUnix - 1)) {
        // The offset a second before the change gives the old reading, the offset at the change
        // the new one. A change at 01:00 UT from offset 3600 to 7200 gives 7200 and 10800 seconds,
        // so the label is "2>3h".
        const std::int64_t from = *change + zone.offsetSecondsAt(*change - 1);
        const std::int64_t to = *change + zone.offsetSecondsAt(*change);
        std::string label = hourText(calendar::secondOfDay(from));
        label.append(">").append(hourText(calendar::secondOfDay(to))).append("h");
        // Changes are added after "24h", so the marks as a whole are not in order of time.
        marks.push_back({static_cast<double>(*change), std::move(label), true});
    }
    return marks;
}

}  // namespace

DiskFacts diskAt(const std::optional<ObserverPlace>& place, double unixSeconds) {
    const double jdUT = calendar::julianDateOfUnixSeconds(unixSeconds);
    // Both scales are needed: TT for where the Moon and the Sun are, UT for how far the Earth has
    // turned, which the sidereal time below uses.
    const double jdTT = astronomy::ttOfUt(jdUT, deltaTAt(jdUT));
    const astronomy::MoonApparent moon = astronomy::moonApparent(jdTT);
    const astronomy::SunApparent sun = astronomy::sunApparent(jdTT);
    const astronomy::Illumination lit = astronomy::illumination(moon, sun);
    // The Sun's distance is changed from astronomical units to kilometres, the unit of the Moon's
    // distance beside it.
    const astronomy::UmbraOnMoon umbra =
        astronomy::umbraOnMoon(moon.equatorial, moon.distanceKm, sun.equatorial,
                               sun.distanceAu * astronomy::kilometresPerAu);
    // Filled in for the case without a place: the bright limb counts from north, and altitude and
    // azimuth are 0. The order is that of the fields, with the distance between altitude and
    // azimuth.
    DiskFacts disk{lit.litFraction, lit.waxing, lit.brightLimbDeg, 0, moon.distanceKm, 0, {}};
    // Directions on the disk count from its north point, or from its top at a place.
    double upDeg = 0;
    if (place) {
        const double hourAngle =
            astronomy::hourAngleDeg(astronomy::apparentSiderealTimeDeg(jdUT), place->where,
                                    moon.equatorial.rightAscensionDeg);
        upDeg = astronomy::parallacticAngleDeg(hourAngle, moon.equatorial.declinationDeg,
                                               place->where.latitudeDeg);
        // Taking off the parallactic angle turns the count from the disk's north to its top. A
        // limb at 20 with an angle of 50 gives -30, the direction 330, hence the reduction.
        disk.brightLimbUpDeg = astronomy::reduceDegrees(lit.brightLimbDeg - upDeg);
        const astronomy::Horizontal seen =
            astronomy::moonSeenFrom(place->where, jdUT, deltaTAt(jdUT));
        disk.altitudeDeg = seen.altitudeDeg;
        disk.azimuthDeg = seen.azimuthDeg;
    }
    if (umbra.touchesTheMoon()) {
        // Takes off the same upDeg as the bright limb, so that the two stay in step on the
        // drawing; without a place it is 0 and the angle stays counted from north.
        disk.umbra = UmbraOnDisk{astronomy::reduceDegrees(umbra.positionAngleDeg - upDeg),
                                 umbra.centreDistanceMoonRadii, umbra.radiusMoonRadii};
    }
    return disk;
}

std::vector<ShownTime> everyRise(const DayEvents& events) {
    return firstAndLater(events.rise, events.laterRises);
}

std::vector<ShownTime> everySet(const DayEvents& events) {
    return firstAndLater(events.set, events.laterSets);
}

// From each rise (or the day's start, where the Sun is up then) to the set after it (or the
// day's end).
std::vector<Stretch> daylightOf(const DayEvents& sun, double dayStartUnix, double dayEndUnix) {
    std::vector<std::pair<double, bool>> crossings;  // instant, and whether the Sun rises
    for (const ShownTime& rise : everyRise(sun)) {
        crossings.emplace_back(static_cast<double>(rise.unixSeconds), true);
    }
    for (const ShownTime& set : everySet(sun)) {
        crossings.emplace_back(static_cast<double>(set.unixSeconds), false);
    }
    // The rises were added before the sets, so they must be put in order of time before the walk
    // below can pair them.
    std::sort(crossings.begin(), crossings.end());
    // If the first crossing is a set, the Sun was up when the day began. With no crossing the
    // times tell nothing, and allDay decides between a full day of light and none.
    bool up = crossings.empty() ? sun.allDay == astronomy::AllDay::up : !crossings.front().second;
    double upSince = dayStartUnix;
    std::vector<Stretch> daylight;
    // For a day from 0 to 86400 with a set at 3600 and a rise at 7200, the Sun starts up: the set
    // closes 0 to 3600, the rise opens a stretch at 7200, and the lines after the loop close it at
    // 86400.
    for (const auto& [instant, rises] : crossings) {
        if (rises) {
            upSince = instant;
        } else if (up) {
            daylight.push_back({upSince, instant});
        }
        up = rises;
    }
    if (up) {
        daylight.push_back({upSince, dayEndUnix});
    }
    return daylight;
}

DayAndNight dayAndNightOf(const DayEvents& sun, double dayStartUnix, double dayEndUnix) {
    double daylight = 0;
    for (const Stretch& stretch : daylightOf(sun, dayStartUnix, dayEndUnix)) {
        daylight += stretch.toUnix - stretch.fromUnix;
    }
    // Night is what remains of the real length of the local day. On a 23-hour day of 82800
    // seconds, 36000 of daylight give 600 minutes of day and 780 of night.
    const double dayLength = dayEndUnix - dayStartUnix;
    return {std::llround(daylight / 60), std::llround((dayLength - daylight) / 60)};
}

DayAndNight dayAndNightOn(const local_time::Zone& zone, const ObserverPlace& place,
                          std::int64_t daySerial) {
    const auto start = static_cast<double>(local_time::dayStartOf(zone, daySerial));
    // The end is the next date's own start, not the start plus 86400 seconds, which would be wrong
    // on days when the clocks change.
    const auto end = static_cast<double>(local_time::dayStartOf(zone, daySerial + 1));
    const double startJd = calendar::julianDateOfUnixSeconds(start);
    const DayEvents sun = dayEventsOf(
        zone, astronomy::sunEvents(place.where, startJd, calendar::julianDateOfUnixSeconds(end),
                                   deltaTAt(startJd)));
    return dayAndNightOf(sun, start, end);
}

// Makes the same call as diskAt does for a place, so a plotted altitude agrees with the disk's at
// the same instant.
double moonAltitudeAt(const ObserverPlace& place, double unixSeconds) {
    const double jdUT = calendar::julianDateOfUnixSeconds(unixSeconds);
    return astronomy::moonSeenFrom(place.where, jdUT, deltaTAt(jdUT)).altitudeDeg;
}

double sunAltitudeAt(const ObserverPlace& place, double unixSeconds) {
    const double jdUT = calendar::julianDateOfUnixSeconds(unixSeconds);
    return astronomy::sunSeenFrom(place.where, jdUT, deltaTAt(jdUT)).altitudeDeg;
}

namespace {

struct DayEventPair {
    DayEvents moon;
    DayEvents sun;
    Twilights twilights;
};

// The search object is changed by use and belongs to the caller: SkyDays passes the same one day
// after day, so that work at a shared midnight can be used again, while skyFactsFor passes a fresh
// one.
DayEventPair dayEventsAt(const local_time::Zone& zone, astronomy::ConsecutiveEvents& events,
                         double startUnix, double endUnix, TwilightSearch twilights) {
    const double startJd = calendar::julianDateOfUnixSeconds(startUnix);
    const double endJd = calendar::julianDateOfUnixSeconds(endUnix);
    // One delta T, taken at the day's start, serves both bodies for the whole day.
    const double deltaT = deltaTAt(startJd);
    DayEventPair pair;
    pair.moon = dayEventsOf(zone, events.moon(startJd, endJd, deltaT));
    // The search with twilights also returns the Sun's own events, so each branch searches the Sun
    // just once. Without it the twilights stay as they were made, all none.
    if (twilights == TwilightSearch::none) {
        pair.sun = dayEventsOf(zone, events.sun(startJd, endJd, deltaT));
        return pair;
    }
    const astronomy::SunEvents sun = events.sunWithTwilights(startJd, endJd, deltaT);
    pair.sun = dayEventsOf(zone, sun.sun);
    pair.twilights = twilightsOf(zone, sun);
    return pair;
}

}  // namespace

SkyDays::SkyDays(const ObserverPlace& place, local_time::Zone zone, TwilightSearch twilights)
    : zone_(std::move(zone)), twilights_(twilights), events_(place.where) {}

std::optional<SkyDay> SkyDays::dayOf(std::int64_t daySerial) {
    // The kept midnight is used only if its date matches, so dates may be asked for in any order;
    // a date out of turn just costs another look-up.
    const std::int64_t start = lastEnd_ && lastEnd_->daySerial == daySerial
                                   ? lastEnd_->unixSeconds
                                   : local_time::dayStartOf(zone_, daySerial);
    const std::int64_t end = local_time::dayStartOf(zone_, daySerial + 1);
    // Kept before the test for a skipped date, so the day after such a date still finds its start
    // here.
    lastEnd_ = Midnight{daySerial + 1, end};
    // A date the clocks jumped over has no time between its start and the next date's, and no
    // events are searched for it.
    if (end <= start) {
        return std::nullopt;
    }
    SkyDay day;
    day.dayStartUnix = static_cast<double>(start);
    day.dayEndUnix = static_cast<double>(end);
    DayEventPair events = dayEventsAt(zone_, events_, day.dayStartUnix, day.dayEndUnix, twilights_);
    day.moon = std::move(events.moon);
    day.sun = std::move(events.sun);
    day.twilights = std::move(events.twilights);
    // The lit fraction is worked out before diskAt looks at the place, so passing none gives the
    // same number and spares the work on the horizon.
    day.litFraction = diskAt(std::nullopt, true_moon::localNoon(zone_, daySerial)).litFraction;
    return day;
}

SkyFacts skyFactsFor(const local_time::Zone& zone, const std::optional<ObserverPlace>& place,
                     std::int64_t daySerial, std::optional<double> diskUnix) {
    SkyFacts facts;
    facts.place = place;
    facts.daySerial = daySerial;
    facts.zoneName = zone.name();
    const std::optional<local_time::LocalDay> day = local_time::localDayOf(zone, daySerial);
    facts.dateSkipped = !day;
    facts.dayStartUnix = static_cast<double>(local_time::dayStartOf(zone, daySerial));
    // A skipped date ends where it starts, which gives it zero length; the disk and the next
    // events below are still worked out for it.
    facts.dayEndUnix = day ? static_cast<double>(day->endUnix) : facts.dayStartUnix;
    if (day) {
        facts.clockMarks = clockMarksOf(zone, daySerial, *day);
    }
    // Needs both a place and a real day; otherwise the Moon's and the Sun's events stay none,
    // which differs from a day on which nothing rises or sets.
    if (place && day) {
        astronomy::ConsecutiveEvents single(place->where);
        DayEventPair events = dayEventsAt(zone, single, facts.dayStartUnix, facts.dayEndUnix,
                                          TwilightSearch::searched);
        facts.moon = std::move(events.moon);
        facts.sun = std::move(events.sun);
        facts.twilights = std::move(events.twilights);
    }
    facts.diskUnix = diskUnix.value_or(true_moon::localNoon(zone, daySerial));
    facts.diskTime = shownTime(zone, facts.diskUnix);
    // Asked only of a time that was given; the default noon leaves this false.
    facts.diskTimeHappenedTwice = diskUnix && clockTimeHappenedTwice(zone, facts.diskUnix);
    const DiskFacts disk = diskAt(place, facts.diskUnix);
    facts.litFraction = disk.litFraction;
    facts.waxing = disk.waxing;
    facts.brightLimbUpDeg = disk.brightLimbUpDeg;
    facts.altitudeDeg = disk.altitudeDeg;
    facts.azimuthDeg = disk.azimuthDeg;
    facts.umbra = disk.umbra;
    facts.distanceKm = disk.distanceKm;
    facts.diameterDeg = astronomy::apparentDiameterDeg(disk.distanceKm);
    // The new moon is at or before the disk's instant, so the age is not negative, and it follows
    // the disk's time rather than the day's start.
    facts.ageSeconds =
        facts.diskUnix - true_moon::newMoonAtOrBefore(zone, facts.diskUnix).unixSeconds;
    // recordYear keeps its 0 unless a full moon falls on the date.
    facts.record = fullMoonRecordOn(zone, daySerial, facts.recordYear);
    facts.fullMoonNearPerigee = fullMoonNearPerigeeOn(zone, daySerial);
    // These searches start at the day's start, not at the disk's instant, so another disk time on
    // the same date does not change them, and an event from earlier that day is still found.
    facts.nextPerigee = nextApsisFrom(zone, facts.dayStartUnix, astronomy::Apsis::perigee);
    facts.nextApogee = nextApsisFrom(zone, facts.dayStartUnix, astronomy::Apsis::apogee);
    facts.eclipse = nextEclipseFrom(zone, place, facts.dayStartUnix);
    return facts;
}

}  // namespace tidewell
