// SPDX-License-Identifier: MIT
#include "tidewell/screens/orbit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "console/console.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/golden.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/title.hpp"

namespace {

using console::Page;

// The Earth's centre on the chart.
constexpr int earthXPx = 412;
constexpr int earthYPx = 262;

// The smallest rectangle holding every pixel that is not black.
struct InkBox {
    int left = console::screenWidthPx;
    int top = console::screenHeightPx;
    int right = -1;
    int bottom = -1;

    bool empty() const { return right < left; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
};

InkBox inkBoxOf(const Page& page) {
    InkBox box;
    for (int yPx = 0; yPx < console::screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
            if (page.at(xPx, yPx) != 0) {
                box.left = std::min(box.left, xPx);
                box.top = std::min(box.top, yPx);
                box.right = std::max(box.right, xPx);
                box.bottom = std::max(box.bottom, yPx);
            }
        }
    }
    return box;
}

// A console that has been through start-up, so the moon icon is the one the program captured.
struct OrbitFixture : testing::Test {
    hosts::HeadlessHost host;
    console::Console console{host};
    tidewell::TidewellState state;

    void SetUp() override { tidewell::startUp(state, console); }

    // What the orbit picture leaves on a black page for a moon day.
    const Page& placedOnBlack(double moonDay) {
        console.clearScreen();
        tidewell::placeMoonOnOrbit(moonDay, state.moonIcon, console);
        return console.activePage();
    }

    // A black page with the icon copied to the top-left corner (xPx, yPx).
    Page iconCopiedAt(int xPx, int yPx) {
        console.clearScreen();
        console.placeImage(xPx, yPx, state.moonIcon, console::PlaceMode::copy);
        return console.activePage();
    }

    // Where the icon's top-left corner is on a page that shows it once: its ink box, moved back
    // by the place of the ink inside the icon.
    std::pair<int, int> iconCornerOn(const Page& page) {
        const InkBox shown = inkBoxOf(page);
        const InkBox ownInk = inkBoxOf(iconCopiedAt(0, 0));
        return {shown.left - ownInk.left, shown.top - ownInk.top};
    }

    std::pair<int, int> placeFor(double moonDay) { return iconCornerOn(placedOnBlack(moonDay)); }

    // The angle of the icon's middle around the Earth, counter-clockwise from the Sun side.
    double angleDegFor(double moonDay) {
        const InkBox shown = inkBoxOf(placedOnBlack(moonDay));
        const double angle = std::atan2(earthYPx - shown.centreY(), shown.centreX() - earthXPx);
        return std::fmod(angle * 180 / std::numbers::pi + 360, 360);
    }
};

// The half-lit moon in light cyan as a user sees it on black, 25 pixels wide and 19 high: an
// outline with a vertical diameter in its middle column, and the right half filled.
void expectHalfLitMoon(const Page& page) {
    const InkBox ink = inkBoxOf(page);
    ASSERT_EQ(ink.right - ink.left + 1, 25);
    ASSERT_EQ(ink.bottom - ink.top + 1, 19);
    const int diameterXPx = ink.left + 12;
    int litLeft = 0;
    int litRight = 0;
    for (int yPx = ink.top; yPx <= ink.bottom; ++yPx) {
        EXPECT_EQ(page.at(diameterXPx, yPx), console::colour::lightCyan) << "diameter " << yPx;
        int rowEnd = diameterXPx;
        for (int xPx = ink.left; xPx <= ink.right; ++xPx) {
            const int colour = page.at(xPx, yPx);
            EXPECT_TRUE(colour == console::colour::black || colour == console::colour::lightCyan)
                << "colour " << colour << " at (" << xPx << "," << yPx << ")";
            if (colour != console::colour::black) {
                (xPx < diameterXPx ? litLeft : litRight) += 1;
                rowEnd = std::max(rowEnd, xPx);
            }
        }
        for (int xPx = diameterXPx; xPx <= rowEnd; ++xPx) {
            EXPECT_EQ(page.at(xPx, yPx), console::colour::lightCyan)
                << "hole in the lit half at (" << xPx << "," << yPx << ")";
        }
    }
    // Left of the diameter only the outline shows.
    EXPECT_LT(2 * litLeft, litRight);
}

TEST_F(OrbitFixture, EveryMoonDayShowsTheWholeIconInItsOwnColours) {
    for (double moonDay = -0.99; moonDay < 29.6; moonDay += 0.25) {
        SCOPED_TRACE(moonDay);
        const Page placed = placedOnBlack(std::min(moonDay, 29.53059959411621));
        ASSERT_FALSE(inkBoxOf(placed).empty());
        expectHalfLitMoon(placed);
        const auto [xPx, yPx] = iconCornerOn(placed);
        EXPECT_EQ(placed, iconCopiedAt(xPx, yPx));
    }
}

TEST_F(OrbitFixture, MoonDaysBelowTwoShareOnePlace) {
    const auto newMoonPlace = placeFor(0);
    for (const double moonDay : {-0.99, -0.65, -0.020813, 1.0, 1.99}) {
        SCOPED_TRACE(moonDay);
        EXPECT_EQ(placeFor(moonDay), newMoonPlace);
    }
}

TEST_F(OrbitFixture, EachWholeMoonDayFromTwoHasItsOwnPlaceAllDayLong) {
    std::set<std::pair<int, int>> places{placeFor(1)};
    for (int moonDay = 2; moonDay <= 29; ++moonDay) {
        SCOPED_TRACE(moonDay);
        const auto place = placeFor(moonDay);
        EXPECT_EQ(placeFor(moonDay + 0.999), place);
        EXPECT_TRUE(places.insert(place).second) << "a place shared with an earlier day";
    }
    EXPECT_EQ(placeFor(29.53059959411621), placeFor(29));
}

// New moon on the Sun side (right of the Earth), first quarter above it, full moon on the far
// side and last quarter below, once round counter-clockwise.
TEST_F(OrbitFixture, GoesOnceRoundTheEarthFromTheSunSide) {
    struct Quarter {
        int moonDay = 0;
        double angleDeg = 0;
    };
    for (const Quarter quarter :
         {Quarter{1, 0}, Quarter{8, 90}, Quarter{15, 180}, Quarter{22, 270}}) {
        SCOPED_TRACE(quarter.moonDay);
        const double angle = angleDegFor(quarter.moonDay);
        EXPECT_LT(std::abs(std::remainder(angle - quarter.angleDeg, 360)), 15);
    }
    double previous = angleDegFor(1);
    EXPECT_LT(previous, 15);
    for (int moonDay = 2; moonDay <= 29; ++moonDay) {
        SCOPED_TRACE(moonDay);
        const double angle = angleDegFor(moonDay);
        EXPECT_GT(angle, previous);
        previous = angle;
        const InkBox shown = inkBoxOf(placedOnBlack(moonDay));
        const double distance = std::hypot(shown.centreX() - earthXPx, shown.centreY() - earthYPx);
        EXPECT_GT(distance, 60);
        EXPECT_LT(distance, 100);
    }
}

TEST_F(OrbitFixture, PlacesTheIconByExclusiveOrOverWhatIsThere) {
    for (const double moonDay : {-0.65, 14.0, 15.5, 16.2}) {
        SCOPED_TRACE(moonDay);
        const auto [xPx, yPx] = placeFor(moonDay);
        console.clearScreen();
        // Something under the icon, so that the way it is combined shows.
        console.fillBox(300, 240, 500, 280, 9);
        console.line(320, 180, 480, 340, 14);
        console.placeImage(xPx, yPx, state.moonIcon, console::PlaceMode::exclusiveOr);
        const Page expected = console.activePage();
        console.placeImage(xPx, yPx, state.moonIcon, console::PlaceMode::exclusiveOr);
        tidewell::placeMoonOnOrbit(moonDay, state.moonIcon, console);
        EXPECT_EQ(console.activePage(), expected);
    }
}

// Every whole moon day's place, one picture over the other, pins each place to the pixel.
TEST_F(OrbitFixture, GoldenPlacesOfEveryWholeMoonDay) {
    console.clearScreen();
    for (int moonDay = 1; moonDay <= 29; ++moonDay) {
        tidewell::placeMoonOnOrbit(moonDay, state.moonIcon, console);
    }
    testkit::expectMatchesGolden(console.activePage(), console.palette(), "orbit_places");
}

}  // namespace
