// SPDX-License-Identifier: MIT
#include "astronomy/seasons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "astronomy/angles.hpp"
#include "astronomy/sun_position.hpp"
#include "astronomy_reference_tables.hpp"

namespace {

using astronomy::SeasonPoint;

constexpr SeasonPoint seasonPoints[] = {SeasonPoint::marchEquinox, SeasonPoint::juneSolstice,
                                        SeasonPoint::septemberEquinox,
                                        SeasonPoint::decemberSolstice};

// The book's example: the June solstice of 1962, 21 June at 21h25m08s dynamical time.
TEST(Seasons, JuneSolsticeOf1962IsTheWorkedExample) {
    const double jde = astronomy::seasonPointJde(1962, SeasonPoint::juneSolstice);
    EXPECT_NEAR(jde, 2437837.39245, 0.5e-5);
    EXPECT_NEAR((jde - 2437836.5) * 86400, 21 * 3600 + 25 * 60 + 8, 1.0);
}

// The Sun stands at a whole quarter of its longitude at each instant, in the years of both
// polynomials of the mean instants; the Sun's own place is good to 0.01 degree, which the
// instant's error adds to.
TEST(Seasons, TheSunIsAtAQuarterOfItsLongitudeAtEachInstant) {
    for (int year = -1000; year <= 3000; year += 7) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double jde = astronomy::seasonPointJde(year, seasonPoints[quarter]);
            const double longitude = astronomy::sunApparent(jde).longitudeDeg;
            EXPECT_NEAR(astronomy::signedDegrees(longitude - 90.0 * quarter), 0, 0.02)
                << year << " " << quarter;
        }
    }
}

struct ReferenceEvent {
    int month = 0;
    int year = 0;
    double unixSeconds = 0;
};

std::vector<ReferenceEvent> referenceTable() {
    std::vector<ReferenceEvent> events;
    for (const std::string& line : astronomy_test::tableLines("seasons_1900_2100.csv")) {
        ReferenceEvent event;
        std::istringstream fields(line);
        fields >> event.month;
        event.unixSeconds = astronomy_test::tableSeconds(fields);
        event.year = std::stoi(line.substr(line.find(' ') + 1));
        events.push_back(event);
    }
    return events;
}

TEST(Seasons, EveryEquinoxAndSolsticeFrom1900To2100IsWithinTwoMinutesOfTheReference) {
    const std::vector<ReferenceEvent> events = referenceTable();
    ASSERT_EQ(events.size(), 804u);
    double largest = 0;
    for (const ReferenceEvent& event : events) {
        const double computed =
            astronomy::seasonPointUnixSeconds(event.year, seasonPoints[event.month / 3 - 1]);
        const double difference = std::abs(computed - event.unixSeconds);
        largest = std::max(largest, difference);
        EXPECT_LE(difference, 120.0) << event.year << " " << event.month;
    }
    std::cout << "largest difference: " << largest << " s\n";
}

}  // namespace
