// SPDX-License-Identifier: MIT
// Moonrise, the Moon's transit, moonset, sunrise and sunset for local days at fifteen places,
// against PyEphem (tests/data/make_moon_sky_tables.py): refraction off, the Moon's upper limb
// on a horizon of -0:34, the Sun's centre on -0:50.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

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
    // tableRows gives no rows when the file cannot be opened, and with no rows the checks below
    // would pass without comparing anything.
    ASSERT_GT(days.size(), 1000u);
    Comparison moon;
    for (const ReferenceDay& day : days) {
        if (!midLatitude(day)) {
            continue;
        }
        const SkyEvents events = moonEvents(day.where, day.startJdUT, day.startJdUT + 1,
                                            astronomy_test::deltaTSecondsAt(day.startJdUT));
        const std::string what = day.place + " " + day.date;
        moon.add(events.riseJdUT, day.rise, what + " rise");
        moon.add(events.transitJdUT, day.transit, what + " transit");
        moon.add(events.setJdUT, day.set, what + " set");
        // A transit on one side only is already a mismatch; the altitudes are compared only where
        // both sides have one.
        if (events.transitJdUT && day.transitAltitudeDeg) {
            EXPECT_NEAR(events.transitAltitudeDeg, *day.transitAltitudeDeg, 0.01) << what;
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(moon.mismatches.empty())
        << moon.mismatches.size() << ", first " << moon.mismatches.front();
    // One event in a hundred may be more than a minute off, but the next check holds even those to
    // two minutes.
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
        sun.add(events.riseJdUT, day.sunrise, day.place + " " + day.date + " sunrise");
        sun.add(events.setJdUT, day.sunset, day.place + " " + day.date + " sunset");
    }
    EXPECT_TRUE(sun.mismatches.empty()) << sun.mismatches.front();
    // Stricter than for the Moon: each sunrise and sunset must be within the minute.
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
        moon.add(events.riseJdUT, day.rise, what + " rise");
        moon.add(events.setJdUT, day.set, what + " set");
        const AllDay expected = day.allDay == "up"     ? AllDay::up
                                : day.allDay == "down" ? AllDay::down
                                                       : AllDay::neither;
        EXPECT_EQ(events.allDay, expected) << what;
        // Counted from the table and not from the library's answer, so the check after the loop
        // proves that the table holds enough such days to test.
        daysAllUpOrDown += expected != AllDay::neither ? 1 : 0;
    }
    EXPECT_TRUE(moon.mismatches.empty())
        << moon.mismatches.size() << ", first " << moon.mismatches.front();
    EXPECT_GT(daysAllUpOrDown, 20);
    // The minutes are only printed here, with no limit on them. Where a body's path meets the
    // horizon at a shallow angle, a tiny difference in altitude moves the time a great deal.
    std::printf("Polar Moon: %d events, %d within 1 min, worst %.3f min, %d days all up or down\n",
                moon.events, moon.withinOneMinute, moon.worstMinutes, daysAllUpOrDown);
}

}  // namespace
