// SPDX-License-Identifier: MIT
// The sky's next perigee and apogee, against a dense search of an independent ephemeris's
// distance (tests/data/moon_apsides_1900_2100.csv, in dynamical time), and the full moons
// that come within a day of a perigee.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "astronomy/delta_t.hpp"
#include "astronomy_reference_tables.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/facts/sky_sayings.hpp"
#include "tidewell/moon/local_moon.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell_test::zoneNamed;

struct ReferenceApsis {
    bool perigee = true;
    double unixSeconds = 0;  // UT, by the program's Delta T
    double distanceKm = 0;
};

double utOfTtUnix(double ttUnixSeconds) {
    const double jd = calendar::julianDateOfUnixSeconds(ttUnixSeconds);
    return ttUnixSeconds - astronomy::deltaTSeconds(astronomy::decimalYearOfJulianDate(jd));
}

std::vector<ReferenceApsis> referenceTable() {
    std::vector<ReferenceApsis> events;
    for (const astronomy_test::ApsisRow& row : astronomy_test::apsisTable()) {
        events.push_back({row.perigee, utOfTtUnix(row.ttSeconds), row.distanceKm});
    }
    return events;
}

const ReferenceApsis& firstAfter(const std::vector<ReferenceApsis>& events, double unixSeconds,
                                 bool perigee) {
    for (const ReferenceApsis& event : events) {
        if (event.perigee == perigee && event.unixSeconds >= unixSeconds) {
            return event;
        }
    }
    return events.back();
}

TEST(ApsidesFacts, TheNextPerigeeAndApogeeAreTheReferencesFirstOnesFromTheDaysStart) {
    const std::vector<ReferenceApsis> events = referenceTable();
    ASSERT_GT(events.size(), 5000u);
    for (const char* zoneName : {"Europe/Paris", "Australia/Sydney", "America/Los_Angeles"}) {
        const local_time::Zone zone = zoneNamed(zoneName);
        const std::optional<tidewell::ObserverPlace> place = tidewell::placeOfZone(zoneName);
        for (std::int64_t serial = calendar::dateToDaySerial(3, 1, 1901);
             serial < calendar::dateToDaySerial(1, 12, 2100); serial += 733) {
            const tidewell::SkyFacts facts = tidewell::skyFactsFor(zone, place, serial);
            for (const bool perigee : {true, false}) {
                const std::optional<tidewell::NextApsis>& found =
                    perigee ? facts.nextPerigee : facts.nextApogee;
                ASSERT_TRUE(found.has_value()) << serial;
                const ReferenceApsis& reference = firstAfter(events, facts.dayStartUnix, perigee);
                const double minutes = std::abs(static_cast<double>(found->instant.unixSeconds) -
                                                reference.unixSeconds) /
                                       60;
                // To the minute shown, as the astronomy's own test allows.
                EXPECT_LE(minutes, perigee ? 12.5 : 10.5) << zoneName << " " << serial;
                EXPECT_NEAR(found->distanceKm, reference.distanceKm, 30) << serial;
            }
        }
    }
}

// Every full moon from 1990 to 2030 is near a perigee just when the reference has a perigee
// within a day of it (but those within minutes of a day either way, which either may call).
TEST(ApsidesFacts, AFullMoonWithinADayOfAPerigeeIsTagged) {
    const local_time::Zone zone = zoneNamed("UTC");
    const std::vector<ReferenceApsis> events = referenceTable();
    int tagged = 0;
    for (std::int64_t serial = calendar::dateToDaySerial(1, 1, 1990);
         serial < calendar::dateToDaySerial(1, 1, 2030);) {
        const tidewell::true_moon::PhaseEvent fullMoon =
            tidewell::true_moon::fullMoonOnOrAfter(zone, serial);
        serial = fullMoon.local.daySerial + 1;
        double nearest = 1e9;
        for (const ReferenceApsis& event : events) {
            if (event.perigee) {
                nearest = std::min(nearest, std::abs(event.unixSeconds - fullMoon.unixSeconds));
            }
        }
        if (std::abs(nearest - 86400) < 15 * 60) {
            continue;
        }
        const tidewell::SkyFacts facts =
            tidewell::skyFactsFor(zone, std::nullopt, fullMoon.local.daySerial);
        EXPECT_EQ(facts.fullMoonNearPerigee, nearest < 86400) << fullMoon.local.daySerial;
        tagged += facts.fullMoonNearPerigee ? 1 : 0;
    }
    // About one full moon in seven comes within a day of a perigee.
    EXPECT_GT(tagged, 40);
}

TEST(ApsidesFacts, TheFullMoonLineSaysBothTheRecordAndThePerigee) {
    const local_time::Zone zone = zoneNamed("Europe/Berlin");
    const tidewell::SkyFacts facts = tidewell::skyFactsFor(
        zone, tidewell::placeOfZone("Europe/Berlin"), calendar::dateToDaySerial(24, 12, 2026));
    std::string fullMoonLine;
    for (const tidewell::SkyLine& line : tidewell::skyLines(facts)) {
        if (line.label == "Full moon") {
            fullMoonLine = line.text;
        }
    }
    EXPECT_EQ(fullMoonLine, "the closest full moon of 2026, within a day of perigee");
}

}  // namespace
