// SPDX-License-Identifier: MIT
// Over whole years, in the zones whose clocks change at midnight, by half hours or skip whole
// dates, and at places beyond 60 degrees: every event of a day of the moon times is on the
// local date that the zone gives it, and the days follow one another without gap or overlap.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "local_time/local_day.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/place.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell_test::zoneNamed;

struct YearCase {
    const char* zone = "";
    astronomy::Place where;
    int year = 0;
};

// Every shown time of a day's events.
std::vector<tidewell::ShownTime> shownTimesOf(const tidewell::SkyDay& day) {
    std::vector<tidewell::ShownTime> times = tidewell::everyRise(day.moon);
    for (const std::vector<tidewell::ShownTime>& more :
         {tidewell::everySet(day.moon), tidewell::everyRise(day.sun),
          tidewell::everySet(day.sun)}) {
        times.insert(times.end(), more.begin(), more.end());
    }
    if (day.moon.transit) {
        times.push_back(*day.moon.transit);
    }
    return times;
}

TEST(LocalDays, EveryEventIsOnTheLocalDateTheZoneGivesIt) {
    const YearCase cases[] = {
        {"America/Santiago", {-33.45, -70.67}, 2027},
        {"America/Havana", {23.13, -82.38}, 2027},
        {"Australia/Lord_Howe", {-31.55, 159.08}, 2027},
        {"Europe/London", {51.51, -0.13}, 2027},
        {"Europe/Berlin", {52.52, 13.40}, 2027},
        {"Pacific/Kiritimati", {1.87, -157.33}, 1994},
        {"Pacific/Apia", {-13.83, -171.76}, 2011},
        {"Pacific/Kwajalein", {9.0, 167.7}, 1993},
        {"Asia/Kathmandu", {27.72, 85.32}, 2027},
        {"Europe/Berlin", {52.52, 13.40}, 1850},
        // Beyond 60 degrees, where the Moon rises and sets twice in some days.
        {"Europe/Oslo", {69.65, 18.96}, 2026},
        {"America/Nuuk", {64.18, -51.72}, 2027},
        {"Asia/Srednekolymsk", {67.45, 153.68}, 2027},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.zone);
        const local_time::Zone zone = zoneNamed(c.zone);
        tidewell::SkyDays days({c.where, "", tidewell::PlaceSource::option, ""}, zone,
                               tidewell::TwilightSearch::none);
        const std::int64_t first = calendar::dateToDaySerial(1, 1, c.year);
        const std::int64_t last = calendar::dateToDaySerial(31, 12, c.year);
        std::optional<double> lastEnd;
        for (std::int64_t date = first; date <= last; ++date) {
            const std::optional<tidewell::SkyDay> day = days.dayOf(date);
            EXPECT_EQ(day.has_value(), local_time::localDayOf(zone, date).has_value()) << date;
            if (!day) {
                continue;
            }
            if (lastEnd) {
                EXPECT_EQ(day->dayStartUnix, *lastEnd) << date;
            }
            lastEnd = day->dayEndUnix;
            for (const tidewell::ShownTime& time : shownTimesOf(*day)) {
                ASSERT_EQ(
                    calendar::daySerialOfUnixSeconds(time.unixSeconds + time.utcOffsetSeconds),
                    date)
                    << c.year << " " << time.unixSeconds;
                ASSERT_GE(static_cast<double>(time.unixSeconds), day->dayStartUnix - 60) << date;
                ASSERT_LT(static_cast<double>(time.unixSeconds), day->dayEndUnix) << date;
            }
        }
    }
}

}  // namespace
