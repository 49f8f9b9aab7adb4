// SPDX-License-Identifier: MIT
#include "astronomy/moon_apsides.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "astronomy_reference_tables.hpp"
#include "calendar/unix_time.hpp"

namespace {

using astronomy::Apsis;

// The book's example: the apogee of October 1988 by the book's own series at 20h30m
// dynamical time (the reference table's dense search has 20h30m21s), at a parallax of
// 3240.679", that is 405 977 km.
TEST(MoonApsides, ApogeeOfOctober1988IsTheWorkedExample) {
    EXPECT_NEAR(astronomy::meanApsisJde(-149, Apsis::apogee), 2447442.8191, 0.5e-4);
    const astronomy::ApsisEvent apogee = astronomy::apsisOfMonth(-149, Apsis::apogee);
    EXPECT_NEAR((apogee.jdTT - 2447441.5) * 24 * 60, 20 * 60 + 30, 5.0);
    EXPECT_NEAR(apogee.distanceKm, 405977, 5.0);
}

TEST(MoonApsides, TheNextApsisIsTheFirstAtOrAfterTheInstant) {
    for (double jd = 2415020.5; jd < 2488069.5; jd += 3.7) {
        for (const Apsis apsis : {Apsis::perigee, Apsis::apogee}) {
            const auto next = astronomy::nextApsis(jd, apsis);
            ASSERT_TRUE(next.has_value());
            EXPECT_GE(next->jdTT, jd);
            // No apsis of the kind is left out between the instant and the one found.
            EXPECT_LT(next->jdTT - jd, 27.55 + 3) << jd;
            const auto again = astronomy::nextApsis(next->jdTT - 1.0, apsis);
            EXPECT_DOUBLE_EQ(again->jdTT, next->jdTT);
        }
    }
}

TEST(MoonApsides, NoApsisForAnInstantOutOfReach) {
    for (const double jd : {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
        EXPECT_FALSE(astronomy::nextApsis(jd, Apsis::perigee).has_value());
        EXPECT_FALSE(astronomy::nextApsis(jd, Apsis::apogee).has_value());
    }
}

struct ReferenceEvent {
    Apsis apsis = Apsis::perigee;
    double jdTT = 0;
    double distanceKm = 0;
};

std::vector<ReferenceEvent> referenceTable() {
    std::vector<ReferenceEvent> events;
    for (const astronomy_test::ApsisRow& row : astronomy_test::apsisTable()) {
        events.push_back({row.perigee ? Apsis::perigee : Apsis::apogee,
                          calendar::julianDateOfUnixSeconds(row.ttSeconds), row.distanceKm});
    }
    return events;
}

// The series' distance is good to a few kilometres, but at a shallow perigee a slope of its
// error of a few kilometres a day moves the least distance by minutes: the perigees are held
// to 12 minutes (11.2 at most today), the apogees to 10 (4.8 today).
TEST(MoonApsides, EveryApsisFrom1900To2100IsWithinMinutesAndThirtyKilometresOfTheReference) {
    const std::vector<ReferenceEvent> events = referenceTable();
    ASSERT_GT(events.size(), 5300u);
    double largestMinutes[2] = {0, 0};
    double largestKm[2] = {0, 0};
    for (const ReferenceEvent& event : events) {
        // The one the search finds from a day before the reference's.
        const auto found = astronomy::nextApsis(event.jdTT - 1, event.apsis);
        ASSERT_TRUE(found.has_value());
        const double minutes = std::abs(found->jdTT - event.jdTT) * 24 * 60;
        const double km = std::abs(found->distanceKm - event.distanceKm);
        const auto index = static_cast<std::size_t>(event.apsis);
        largestMinutes[index] = std::max(largestMinutes[index], minutes);
        largestKm[index] = std::max(largestKm[index], km);
        EXPECT_LE(minutes, event.apsis == Apsis::perigee ? 12.0 : 10.0) << event.jdTT;
        EXPECT_LE(km, 30.0) << event.jdTT;
    }
    std::cout << "perigee: " << largestMinutes[0] << " min, " << largestKm[0] << " km\n"
              << "apogee: " << largestMinutes[1] << " min, " << largestKm[1] << " km\n";
}

}  // namespace
