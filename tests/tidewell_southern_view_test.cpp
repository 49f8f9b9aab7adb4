// SPDX-License-Identifier: MIT
// The southern view: for a place south of the equator the chart's moons are mirrored, and its
// seasons, its day and night note and its equinoxes and solstices are the south's; the orbit
// picture, seen from above the north pole, stays.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "console/page.hpp"
#include "console/palette.hpp"
#include "testkit/golden.hpp"
#include "tidewell/almanac/almanac.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_menu_scenarios.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell::View;
using tidewell_test::CivilDate;
using tidewell_test::runFrom;
using tidewell_test::TidewellRun;
using tidewell_test::zoneNamed;

// The true Moon in Sydney's local time, which these tests follow.
const tidewell::TrueMoon& sydneyMoon() {
    static const tidewell::TrueMoon model(zoneNamed("Australia/Sydney"));
    return model;
}

std::unique_ptr<TidewellRun> sydneyRun(View view) {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = sydneyMoon();
    run->state.sky = {tidewell::placeOfZone("Australia/Sydney"), view, tidewell::Weekday::monday,
                      zoneNamed("Australia/Sydney")};
    return run;
}

TEST(SouthernView, SydneyOn3March2026HasSummerAndLongerDays) {
    const tidewell::ChartFacts north =
        tidewell::chartFactsFor({2026, 3, 3}, {}, sydneyMoon(), {std::nullopt, View::north});
    const tidewell::ChartFacts south =
        tidewell::chartFactsFor({2026, 3, 3}, {}, sydneyMoon(), {std::nullopt, View::south});
    EXPECT_EQ(north.monthTable.halves[0].seasonBegan, "Winter began");
    EXPECT_EQ(south.monthTable.halves[0].seasonBegan, "Summer began");
    EXPECT_EQ(north.dayLengthNote, "  (Nights are longer than days)");
    EXPECT_EQ(south.dayLengthNote, "  (Days are longer than nights)");
}

TEST(SouthernView, EveryTextHasItsOpposite) {
    const struct {
        const char* north;
        const char* south;
    } cases[] = {
        {"Winter began", "Summer began"},
        {"Spring began", "Autumn began"},
        {"Vernal Equinox", "Autumnal Equinox"},
        {"Winter Solstice", "Summer Solstice"},
        {"  (Longest night of the year)", "  (Longest day of the year)"},
        {"  (Day and night are equal)", "  (Day and night are equal)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tidewell::southernCounterpartOf(c.north), c.south);
        EXPECT_EQ(tidewell::southernCounterpartOf(c.south), c.north);
    }
}

TEST(SouthernView, MirrorsTheMoonsOfTheStripOnly) {
    const CivilDate date{2026, 3, 10};
    auto north = sydneyRun(View::north);
    runFrom(*north, date, "");
    auto south = sydneyRun(View::south);
    runFrom(*south, date, "");
    ASSERT_EQ(south->nextScreen, tidewell::Screen::menu);
    const console::Page& northPage = north->console.page(0);
    const console::Page& southPage = south->console.page(0);
    // The first quarter's moon, centred at x 160: each row reads backwards.
    for (int yPx = 51; yPx <= 97; ++yPx) {
        for (int d = 1; d <= 24; ++d) {
            EXPECT_EQ(southPage.at(160 - d, yPx), northPage.at(160 + d, yPx)) << d << "," << yPx;
        }
    }
    // The orbit, the Earth and the Sun below the strip are the same.
    for (int yPx = 190; yPx < 350; ++yPx) {
        for (int xPx = 300; xPx < 640; ++xPx) {
            if (northPage.at(xPx, yPx) != southPage.at(xPx, yPx)) {
                // Only the text of the season and the day and night note may differ.
                ASSERT_TRUE((yPx >= 294 && yPx < 322) || (yPx >= 182 && yPx < 196))
                    << xPx << "," << yPx;
            }
        }
    }
    testkit::expectMatchesGolden(southPage, south->console.palette(),
                                 "true_moon_chart_south_sydney_2026_3_10");
}

// The yellow frame of the day's moon in the strip: the columns it covers in the strip's rows.
struct FrameColumns {
    int left = console::screenWidthPx;
    int right = -1;
};

FrameColumns stripFrameOf(const console::Page& page) {
    FrameColumns frame;
    for (int yPx = 52; yPx <= 98; ++yPx) {
        for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
            if (page.at(xPx, yPx) == console::colour::yellow) {
                frame.left = std::min(frame.left, xPx);
                frame.right = std::max(frame.right, xPx);
            }
        }
    }
    return frame;
}

// Through a whole lunation the south's frame is the north's mirrored about the centre of the
// moon it frames, so it encloses the mirrored moon's lit part as the north's encloses its own.
TEST(SouthernView, TheFrameEnclosesTheMirroredMoonOfTheDay) {
    for (int day = 19; day <= 47; day += 2) {
        const CivilDate date = tidewell_test::addDays({2026, 3, 1}, day);
        SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
        auto north = sydneyRun(View::north);
        runFrom(*north, date, "");
        auto south = sydneyRun(View::south);
        runFrom(*south, date, "");
        const FrameColumns northFrame = stripFrameOf(north->console.page(0));
        const FrameColumns southFrame = stripFrameOf(south->console.page(0));
        ASSERT_LE(northFrame.left, northFrame.right) << "no frame";
        const int centreXPx = 80 * ((northFrame.left + northFrame.right + 80) / 160);
        if (centreXPx == 0 || centreXPx == 640) {
            // The new moons at the edges are slivers that stay as they are.
            EXPECT_EQ(southFrame.left, northFrame.left);
            EXPECT_EQ(southFrame.right, northFrame.right);
            continue;
        }
        EXPECT_EQ(southFrame.left, 2 * centreXPx - northFrame.right);
        EXPECT_EQ(southFrame.right, 2 * centreXPx - northFrame.left);
        const console::Page& southPage = south->console.page(0);
        for (int yPx = 53; yPx <= 97; ++yPx) {
            for (int xPx = centreXPx - 24; xPx <= centreXPx + 24; ++xPx) {
                if (southPage.at(xPx, yPx) == console::colour::lightCyan) {
                    EXPECT_TRUE(xPx > southFrame.left && xPx < southFrame.right)
                        << "lit at " << xPx << "," << yPx;
                }
            }
        }
    }
}

}  // namespace
