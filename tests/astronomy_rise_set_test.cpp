// SPDX-License-Identifier: MIT
// Moonrise, the Moon's transit, moonset, sunrise and sunset for local days at fifteen places,
// against PyEphem (tests/data/make_moon_sky_tables.py): refraction off, the Moon's upper limb
// on a horizon of -0:34, the Sun's centre on -0:50.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/angles.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/rise_set.hpp"
#include "astronomy_reference_tables.hpp"
#include "calendar/unix_time.hpp"

namespace {

using namespace astronomy;
using astronomy_test::optionalNumber;

// Checks moonEvents and sunEvents against reference times read from moon_rise_set.csv.
// referenceDays turns each table row into one ReferenceDay, and each test picks its places by
// latitude, asks for the events of the one day that begins at startJdUT, and hands both sides to a
// Comparison. The library answers in Julian dates and the table holds Unix seconds, so
// Comparison::add brings them together and keeps the error in minutes. Events present on one side
// only are collected by name instead, and each test judges the totals after its loop.
struct ReferenceDay {
    std::string place;
    Place where;
    std::string date;
    // Julian date in UT at which the local day begins; the events are searched from here to one
    // day later.
    double startJdUT = 0;
    // The event times are Unix seconds, unlike startJdUT, and are empty where the table's field is
    // blank.
    std::optional<double> rise;
    std::optional<double> transit;
    std::optional<double> transitAltitudeDeg;
    std::optional<double> set;
    std::optional<double> sunrise;
    std::optional<double> sunset;
    // "up" or "down" when the Moon stays above or below the horizon all day; the polar test takes
    // other text, or none, as neither.
    std::string allDay;
};

// Throws through std::stod or std::stoi when a place, offset or date does not parse. Each row must
// have at least eleven fields, because indexes 0 to 10 are read without a check.
std::vector<ReferenceDay> referenceDays() {
    std::vector<ReferenceDay> days;
    for (const auto& row : astronomy_test::tableRows("moon_rise_set.csv")) {
        const double offsetHours = std::stod(row[3]);
        // The date is cut by position, so it must be written like 1990-05-09: four digits at 0,
        // two at 5 and two at 8.
        const int year = std::stoi(row[4].substr(0, 4));
        const int month = std::stoi(row[4].substr(5, 2));
        const int day = std::stoi(row[4].substr(8, 2));
        // Local midnight comes offsetHours before 0h UT of the same date for places east of
        // Greenwich. With an offset of +6 the day starts 6 / 24 = 0.25 day before the Julian day
        // of the date.
        days.push_back({row[0],
                        {std::stod(row[1]), std::stod(row[2])},
                        row[4],
                        julianDayOfDate(year, month, day) - offsetHours / 24,
                        optionalNumber(row[5]),
                        optionalNumber(row[6]),
                        optionalNumber(row[7]),
                        optionalNumber(row[8]),
                        optionalNumber(row[9]),
                        optionalNumber(row[10]),
                        row.size() > 11 ? row[11] : ""});
    }
    return days;
}

// Minutes between an event and the reference's, or nothing where one of them has none.
struct Comparison {
    // Counts only the events that both sides have, so a mismatch does not weigh on the share
    // within a minute.
    int events = 0;
    int withinOneMinute = 0;
    double worstMinutes = 0;
    std::vector<std::string> mismatches;  // an event on one side only

    void add(const std::optional<double>& jdUT, const std::optional<double>& referenceUnix,
             const std::string& what) {
        // One side has the event and the other has not. There is no time difference to measure, so
        // only its name is kept.
        if (jdUT.has_value() != referenceUnix.has_value()) {
            mismatches.push_back(what);
            return;
        }
        // Past the check above both have a value or neither has, so testing one is enough before
        // both are dereferenced.
        if (!jdUT) {
            return;
        }
        const double minutes =
            std::abs(calendar::unixSecondsOfJulianDate(*jdUT) - *referenceUnix) / 60;
        ++events;
        // The limit is inclusive: an error of 45 s is 0.75 minute and counts, one of 90 s is 1.5
        // and does not.
        withinOneMinute += minutes <= 1 ? 1 : 0;
        worstMinutes = std::max(worstMinutes, minutes);
    }
};

// Sixty degrees itself counts as middle latitude, in both hemispheres. The polar test takes
// exactly the days this refuses, so every day of the Moon is checked in one of the two tests.
bool midLatitude(const ReferenceDay& day) {
    return std::abs(day.where.latitudeDeg) <= 60;
}

TEST(RiseSet, MoonWithinAMinuteOfPyEphemUpToSixtyDegrees) {
    const auto days = referenceDays();
    ASSERT_GT(days.size(), 1000u);
    Comparison moon;
    for (const ReferenceDay& day : days) {
        if (!midLatitude(day)) {
            continue;
        }
        const SkyEvents events = moonEvents(day.where, day.startJdUT, day.startJdUT + 1,
                                            astronomy_test::deltaTSecondsAt(day.startJdUT));
        const std::string what = day.place + " " + day.date;
        moon.add(events.riseJdUT(), day.rise, what + " rise");
        moon.add(events.transitJdUT, day.transit, what + " transit");
        moon.add(events.setJdUT(), day.set, what + " set");
        if (events.transitJdUT && day.transitAltitudeDeg) {
            EXPECT_NEAR(events.transitAltitudeDeg, *day.transitAltitudeDeg, 0.01) << what;
        }
    }
    EXPECT_TRUE(moon.mismatches.empty())
        << moon.mismatches.size() << ", first " << moon.mismatches.front();
    EXPECT_GE(moon.withinOneMinute, 0.99 * moon.events);
    EXPECT_LE(moon.worstMinutes, 2.0);
    std::printf("Moon: %d events, %d within 1 min, worst %.3f min\n", moon.events,
                moon.withinOneMinute, moon.worstMinutes);
}

TEST(RiseSet, SunWithinAMinuteOfPyEphemUpToSixtyDegrees) {
    Comparison sun;
    for (const ReferenceDay& day : referenceDays()) {
        if (!midLatitude(day)) {
            continue;
        }
        const SkyEvents events = sunEvents(day.where, day.startJdUT, day.startJdUT + 1,
                                           astronomy_test::deltaTSecondsAt(day.startJdUT));
        sun.add(events.riseJdUT(), day.sunrise, day.place + " " + day.date + " sunrise");
        sun.add(events.setJdUT(), day.sunset, day.place + " " + day.date + " sunset");
    }
    EXPECT_TRUE(sun.mismatches.empty()) << sun.mismatches.front();
    EXPECT_EQ(sun.withinOneMinute, sun.events);
    std::printf("Sun: %d events, worst %.3f min\n", sun.events, sun.worstMinutes);
}

// Beyond sixty degrees: the same days without a rise or a set, and the same days when the Moon
// stays up or down.
TEST(RiseSet, PolarDaysWithoutRiseOrSetAreThoseOfPyEphem) {
    Comparison moon;
    int daysAllUpOrDown = 0;
    for (const ReferenceDay& day : referenceDays()) {
        if (midLatitude(day)) {
            continue;
        }
        const SkyEvents events = moonEvents(day.where, day.startJdUT, day.startJdUT + 1,
                                            astronomy_test::deltaTSecondsAt(day.startJdUT));
        const std::string what = day.place + " " + day.date;
        moon.add(events.riseJdUT(), day.rise, what + " rise");
        moon.add(events.setJdUT(), day.set, what + " set");
        const AllDay expected = day.allDay == "up"     ? AllDay::up
                                : day.allDay == "down" ? AllDay::down
                                                       : AllDay::neither;
        EXPECT_EQ(events.allDay, expected) << what;
        daysAllUpOrDown += expected != AllDay::neither ? 1 : 0;
    }
    EXPECT_TRUE(moon.mismatches.empty())
        << moon.mismatches.size() << ", first " << moon.mismatches.front();
    EXPECT_GT(daysAllUpOrDown, 20);
    std::printf("Polar Moon: %d events, %d within 1 min, worst %.3f min, %d days all up or down\n",
                moon.events, moon.withinOneMinute, moon.worstMinutes, daysAllUpOrDown);
}

// Whole years at places far north and south and at two in between, against the changes of
// sign of PyEphem's altitudes every minute (tests/data/make_rise_set_years.py): every moonrise,
// moonset, sunrise, sunset and twilight, searched a local day at a time as the tables do.

struct YearEvent {
    double unix = 0;
    double azimuthDeg = 0;
    // A rise and a set less than half an hour apart: the body only just crosses the horizon,
    // so slowly that a few arcseconds move the crossing by more than a minute: those between
    // the two programs' places of the Sun, and the Sun's parallax, which PyEphem's horizon
    // takes in and the almanac's 50' for sunrise and sunset does not.
    bool grazing = false;
};

// One place's events of one kind, such as "moon rise" or "civil set".
using YearEvents = std::map<std::string, std::vector<YearEvent>>;

struct ReferenceYear {
    Place where;
    YearEvents events;
    double firstUnix = 0;  // the earliest and latest events, of any kind
    double lastUnix = 0;
};

void markGrazing(YearEvents& events) {
    constexpr double grazingSeconds = 30 * 60;
    for (auto& [kind, list] : events) {
        const std::string body = kind.substr(0, kind.find(' '));
        const bool rise = kind.ends_with("rise");
        const std::vector<YearEvent>& others = events[body + (rise ? " set" : " rise")];
        for (YearEvent& event : list) {
            event.grazing = std::any_of(others.begin(), others.end(), [&](const YearEvent& other) {
                return std::abs(other.unix - event.unix) < grazingSeconds;
            });
        }
    }
}

std::map<std::string, ReferenceYear> referenceYears() {
    std::map<std::string, ReferenceYear> years;
    for (const auto& row : astronomy_test::tableRows("rise_set_years.csv")) {
        ReferenceYear& year = years[row[0]];
        const double unix = std::stod(row[5]);
        if (year.events.empty()) {
            year.where = {std::stod(row[1]), std::stod(row[2])};
            year.firstUnix = year.lastUnix = unix;
        }
        year.events[row[3] + " " + row[4]].push_back({unix, std::stod(row[6])});
        year.firstUnix = std::min(year.firstUnix, unix);
        year.lastUnix = std::max(year.lastUnix, unix);
    }
    for (auto& [name, year] : years) {
        markGrazing(year.events);
    }
    return years;
}

void addCrossings(YearEvents& events, const std::string& name, const SkyEvents& found) {
    for (const Crossing& rise : found.rises) {
        events[name + " rise"].push_back(
            {calendar::unixSecondsOfJulianDate(rise.jdUT), rise.azimuthDeg});
    }
    for (const Crossing& set : found.sets) {
        events[name + " set"].push_back(
            {calendar::unixSecondsOfJulianDate(set.jdUT), set.azimuthDeg});
    }
}

// Our events over the UT days of the reference's year, the days running from local mean
// midnight, where far north the Sun turns back near the horizon.
YearEvents ourYear(const ReferenceYear& reference) {
    constexpr std::array<const char*, 3> twilights{"civil", "nautical", "astronomical"};
    const double firstDay = std::floor(reference.firstUnix / 86400) - 1;
    const double lastDay = std::floor(reference.lastUnix / 86400) + 1;
    const double midnightDays = -reference.where.longitudeDeg / 360;
    ConsecutiveEvents search(reference.where);
    YearEvents events;
    for (double day = firstDay; day <= lastDay; ++day) {
        const double start = calendar::julianDateOfUnixSeconds((day + midnightDays) * 86400);
        const double deltaT = astronomy_test::deltaTSecondsAt(start);
        addCrossings(events, "moon", search.moon(start, start + 1, deltaT));
        const SunEvents sun = search.sunWithTwilights(start, start + 1, deltaT);
        addCrossings(events, "sun", sun.sun);
        for (std::size_t i = 0; i < twilights.size(); ++i) {
            addCrossings(events, twilights[i], sun.twilights[i]);
        }
    }
    return events;
}

struct YearComparison {
    int events = 0;
    double worstMinutes = 0;
    std::string worst;
    int grazing = 0;
    double worstGrazingMinutes = 0;
    double worstAzimuthDeg = 0;
    std::vector<std::string> missing;  // in the reference only
    std::vector<std::string> extra;    // ours only
};

// Pairs each of ours with the reference's event within a minute and a half, in order; those
// near the ends of the reference's year, which our days run past, are left out.
void compareEvents(const std::vector<YearEvent>& ours, const std::vector<YearEvent>& reference,
                   double fromUnix, double toUnix, const std::string& what,
                   YearComparison& comparison) {
    const auto inside = [&](const YearEvent& event) {
        return event.unix > fromUnix && event.unix < toUnix;
    };
    std::size_t r = 0;
    for (const YearEvent& event : ours) {
        if (!inside(event)) {
            continue;
        }
        while (r < reference.size() && reference[r].unix < event.unix - 90) {
            if (inside(reference[r])) {
                comparison.missing.push_back(what + " " + std::to_string(reference[r].unix));
            }
            ++r;
        }
        if (r == reference.size() || reference[r].unix > event.unix + 90) {
            comparison.extra.push_back(what + " " + std::to_string(event.unix));
            continue;
        }
        ++comparison.events;
        const double minutes = std::abs(event.unix - reference[r].unix) / 60;
        if (reference[r].grazing) {
            ++comparison.grazing;
            comparison.worstGrazingMinutes = std::max(comparison.worstGrazingMinutes, minutes);
        } else if (minutes > comparison.worstMinutes) {
            comparison.worstMinutes = minutes;
            comparison.worst = what + " " + std::to_string(event.unix);
        }
        comparison.worstAzimuthDeg =
            std::max(comparison.worstAzimuthDeg,
                     std::abs(signedDegrees(event.azimuthDeg - reference[r].azimuthDeg)));
        ++r;
    }
    for (; r < reference.size(); ++r) {
        if (inside(reference[r])) {
            comparison.missing.push_back(what + " " + std::to_string(reference[r].unix));
        }
    }
}

TEST(RiseSet, EveryEventOfWholeYearsFarNorthAndSouthAsPyEphemsAltitudes) {
    const auto years = referenceYears();
    ASSERT_GE(years.size(), 6u);
    YearComparison comparison;
    for (const auto& [name, reference] : years) {
        const YearEvents ours = ourYear(reference);
        for (const auto& [kind, events] : reference.events) {
            const auto found = ours.find(kind);
            compareEvents(found == ours.end() ? std::vector<YearEvent>{} : found->second, events,
                          reference.firstUnix - 60, reference.lastUnix + 60, name + " " + kind,
                          comparison);
        }
    }
    EXPECT_TRUE(comparison.missing.empty())
        << comparison.missing.size() << " missing, first " << comparison.missing.front();
    EXPECT_TRUE(comparison.extra.empty())
        << comparison.extra.size() << " extra, first " << comparison.extra.front();
    EXPECT_LE(comparison.worstMinutes, 1.0) << comparison.worst;
    EXPECT_LE(comparison.worstGrazingMinutes, 2.0);
    EXPECT_LE(comparison.worstAzimuthDeg, 0.5);
    std::printf("%d events, worst %.3f min, %d grazing, worst %.3f min, worst azimuth %.3f deg\n",
                comparison.events, comparison.worstMinutes, comparison.grazing,
                comparison.worstGrazingMinutes, comparison.worstAzimuthDeg);
}

}  // namespace
