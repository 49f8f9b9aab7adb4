#include "tidewell/orbit.hpp"

#include <gtest/gtest.h>

#include <array>

#include "console/console.hpp"
#include "console/page.hpp"
#include "console/scripted_host.hpp"
#include "tidewell/state.hpp"

namespace {

using tidewell::OrbitPixel;
using tidewell::orbitPosition;

// The pixel each entry's stored position rounds to, halves to even (426.5 -> 426, 346.5 -> 346,
// 298.5 -> 298, 328.5 -> 328).
constexpr std::array<OrbitPixel, 29> entryPixels = {{
    {487, 251}, {484, 234}, {478, 219}, {469, 205}, {457, 194}, {442, 185}, {426, 180}, {410, 178},
    {393, 180}, {377, 185}, {363, 194}, {351, 206}, {342, 219}, {334, 249}, {333, 251}, {323, 268},
    {339, 284}, {346, 298}, {357, 311}, {371, 321}, {386, 328}, {402, 329}, {419, 328}, {439, 328},
    {450, 321}, {473, 311}, {474, 298}, {482, 283}, {486, 267},
}};

TEST(Orbit, EveryWholeMoonDayFromTwoHasItsOwnEntry) {
    for (int entry = 2; entry <= 29; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(orbitPosition(entry), entryPixels[entry - 1]);
        EXPECT_EQ(orbitPosition(entry + 0.999), entryPixels[entry - 1]);
    }
}

TEST(Orbit, MoonDaysBelowTwoShareEntryOne) {
    for (const double moonDay : {-0.99, -0.65, -0.020813, 0.0, 1.0, 1.99}) {
        SCOPED_TRACE(moonDay);
        EXPECT_EQ(orbitPosition(moonDay), entryPixels[0]);
    }
}

TEST(Orbit, KnownMoonDays) {
    struct Case {
        double moonDay = 0;
        OrbitPixel corner;
    };
    const Case cases[] = {
        {-0.65, {487, 251}},
        {1.99, {487, 251}},
        {2.0, {484, 234}},
        {15.5, {333, 251}},
        {29.53059959411621, {486, 267}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moonDay);
        EXPECT_EQ(orbitPosition(c.moonDay), c.corner);
    }
}

// A console with the moon icon drawn and captured the way start-up does it.
struct OrbitFixture : testing::Test {
    static constexpr int iconLeft = 88;
    static constexpr int iconTop = 90;
    static constexpr int iconWidth = 25;
    static constexpr int iconHeight = 21;

    console::ScriptedHost host;
    console::Console console{host};
    tidewell::TidewellState state;
    console::Page iconSource;

    void SetUp() override {
        console.circle(100, 100, 12, 11);
        console.line(100, 91, 100, 109, 11);
        console.floodFill(105, 100, 11, 11);
        console.captureImage(iconLeft, iconTop, iconLeft + iconWidth - 1, iconTop + iconHeight - 1,
                             state.moonIcon);
        iconSource = console.activePage();
        console.clearScreen();
    }
};

TEST_F(OrbitFixture, IconShowsInItsOwnColoursOnBlack) {
    state.moonDay = 15.509787;
    tidewell::placeMoonOnOrbit(state, console);
    const OrbitPixel corner = orbitPosition(state.moonDay);
    const console::Page& page = console.activePage();
    int litPixels = 0;
    for (int yPx = 0; yPx < console::screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
            const int dx = xPx - corner.xPx;
            const int dy = yPx - corner.yPx;
            const bool inIcon = dx >= 0 && dx < iconWidth && dy >= 0 && dy < iconHeight;
            const int expected = inIcon ? iconSource.at(iconLeft + dx, iconTop + dy) : 0;
            ASSERT_EQ(page.at(xPx, yPx), expected) << xPx << "," << yPx;
            litPixels += expected == 11 ? 1 : 0;
        }
    }
    // The right half is lit: far more light right of the diameter than left of it.
    EXPECT_GT(litPixels, 100);
    EXPECT_EQ(page.at(corner.xPx + 17, corner.yPx + 10), 11);
    EXPECT_EQ(page.at(corner.xPx + 7, corner.yPx + 10), 0);
}

TEST_F(OrbitFixture, PlacingTwiceRestoresThePage) {
    // Something under the icon, so the restore is not simply "all black".
    console.fillBox(300, 240, 360, 280, 9);
    console.line(320, 230, 350, 290, 14);
    const console::Page before = console.activePage();
    for (const double moonDay : {-0.65, 14.0, 15.5, 16.2}) {
        SCOPED_TRACE(moonDay);
        state.moonDay = moonDay;
        tidewell::placeMoonOnOrbit(state, console);
        EXPECT_NE(console.activePage(), before);
        tidewell::placeMoonOnOrbit(state, console);
        EXPECT_EQ(console.activePage(), before);
    }
}

}  // namespace
