// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/ellipse.hpp"
#include "console/flood_fill.hpp"
#include "console/lines_boxes.hpp"
#include "console/page.hpp"
#include "testkit/pages.hpp"
#include "testkit/test_names.hpp"

namespace {

using console::EllipseRadii;
using console::Page;
using console::PixelBox;
using console::screenHeightPx;
using console::screenWidthPx;
using testkit::blankPage;
using testkit::countInk;

// Checks circleRadii by its numbers and drawEllipse by the pixels it leaves. ellipseAtCentre draws
// one outline on a fresh blank page, and the tests read it back through inkAt and inkBounds, so no
// page passes from one case to the next. Most tests hold the outline to geometric rules, such as
// symmetry, closure and distance from the true curve, instead of a stored picture. The others
// compare two pages pixel by pixel, for flat shapes, clipping and centres off the screen.
constexpr int ink = 11;
// The sweeps need room for their largest ellipse and one pixel more on each side of this point: 41
// pixels, so columns 279 to 361.
constexpr int centreX = 320;
constexpr int centreY = 175;
const PixelBox wholeScreen = console::wholePageBox;

// Gives the caller a new page of its own. A refused ellipse is reported as a failure, but the page
// is still returned.
std::unique_ptr<Page> ellipseAtCentre(EllipseRadii radii) {
    auto page = blankPage();
    EXPECT_TRUE(console::drawEllipse(*page, wholeScreen, centreX, centreY, radii, ink));
    return page;
}

bool inkAt(const Page& page, int xPx, int yPx) {
    // The bounds are tested first, so a place off the screen reads as blank and is not looked up
    // in the page.
    return console::onScreen(xPx, yPx) && page.at(xPx, yPx) != 0;
}

struct RadiiCase {
    int radius = 0;
    // Empty asks for the display's own aspect, which is not the same as giving 1.0.
    std::optional<double> aspect;
    EllipseRadii expected;
};

class CircleRadii : public ::testing::TestWithParam<RadiiCase> {};

TEST_P(CircleRadii, FollowTheDisplayAspectOrTheGivenOne) {
    EXPECT_EQ(console::circleRadii(GetParam().radius, GetParam().aspect), GetParam().expected);
}

// Radius 12 by default gives (2244 + 128) / 256 = 9.27, cut to 9. A given aspect is scaled without
// the added 128: 1.5 makes round(170.67) = 171, and 40 * 171 / 256 = 26.7 is cut to 26. The
// aspects 128.5 / 256 and 129.5 / 256 are exact ties, which go to the even 128 and 130.
INSTANTIATE_TEST_SUITE_P(
    Ellipse, CircleRadii,
    ::testing::Values(
        // The default aspect: vertical (r * 187 + 128) / 256.
        RadiiCase{12, std::nullopt, {12, 9}}, RadiiCase{24, std::nullopt, {24, 18}},
        RadiiCase{60, std::nullopt, {60, 44}}, RadiiCase{40, std::nullopt, {40, 29}},
        RadiiCase{27, std::nullopt, {27, 20}}, RadiiCase{29, std::nullopt, {29, 21}},
        RadiiCase{25, std::nullopt, {25, 18}}, RadiiCase{128, std::nullopt, {128, 94}},
        RadiiCase{0, std::nullopt, {0, 0}},
        // Aspects up to 1 scale the vertical radius by round(a * 256) / 256, halves to even.
        RadiiCase{40, 1.0, {40, 40}}, RadiiCase{40, 0.5, {40, 20}}, RadiiCase{7, 0.0, {7, 0}},
        RadiiCase{256, 128.5 / 256, {256, 128}}, RadiiCase{256, 129.5 / 256, {256, 130}},
        RadiiCase{100, 0.73, {100, 73}},
        // Above 1 the vertical radius is r and the horizontal one r * round(256 / a) / 256.
        RadiiCase{40, 2.0, {20, 40}}, RadiiCase{256, 4.0, {64, 256}}, RadiiCase{40, 1.5, {26, 40}},
        RadiiCase{30, 1e9, {0, 30}}),
    [](const auto& info) {
        const auto& aspect = info.param.aspect;
        return "Radius" + std::to_string(info.param.radius) + "_Aspect" +
               (aspect ? testkit::testName(*aspect) : std::string("Default"));
    });

// The smallest box that holds every ink pixel inside the window; an empty box (left beyond
// right) when there is none.
PixelBox inkBounds(const Page& page, const PixelBox& window = wholeScreen) {
    // Starts inside out, so the first ink pixel sets all four sides through min and max. The
    // window must lie on the screen, as its pixels are read without a bounds check.
    PixelBox bounds{screenWidthPx, screenHeightPx, -1, -1};
    for (int yPx = window.top; yPx <= window.bottom; ++yPx) {
        for (int xPx = window.left; xPx <= window.right; ++xPx) {
            if (page.at(xPx, yPx) != 0) {
                bounds = {std::min(bounds.left, xPx), std::min(bounds.top, yPx),
                          std::max(bounds.right, xPx), std::max(bounds.bottom, yPx)};
            }
        }
    }
    return bounds;
}

// Every pair of radii up to 40 by 40, with the flat and thin ones among them, and the part of
// the screen they can reach when centred.
constexpr int sweepRadius = 40;
// One pixel wider than the largest ellipse on every side. A pixel drawn too far still shows in the
// bounds, and a fill from the corner can run all the way round the outline.
const PixelBox sweepWindow{centreX - sweepRadius - 1, centreY - sweepRadius - 1,
                           centreX + sweepRadius + 1, centreY + sweepRadius + 1};

std::vector<EllipseRadii> radiiSweep() {
    std::vector<EllipseRadii> sweep;
    // Starts at 0 to take in points and straight lines: 41 by 41 makes 1681 pairs.
    for (int rx = 0; rx <= sweepRadius; ++rx) {
        for (int ry = 0; ry <= sweepRadius; ++ry) {
            sweep.push_back({rx, ry});
        }
    }
    return sweep;
}

TEST(Ellipse, IsSymmetricAboutItsCentreAndSpansExactlyItsRadii) {
    for (const EllipseRadii radii : radiiSweep()) {
        const auto page = ellipseAtCentre(radii);
        const PixelBox bounds = inkBounds(*page, sweepWindow);
        ASSERT_EQ(bounds.left, centreX - radii.horizontal)
            << radii.horizontal << " " << radii.vertical;
        ASSERT_EQ(bounds.right, centreX + radii.horizontal);
        ASSERT_EQ(bounds.top, centreY - radii.vertical);
        ASSERT_EQ(bounds.bottom, centreY + radii.vertical);
        // The bounds say how far the ink reaches but not where, so the four ends of the axes are
        // looked up as well.
        for (const auto& [xPx, yPx] :
             std::vector<std::pair<int, int>>{{centreX - radii.horizontal, centreY},
                                              {centreX + radii.horizontal, centreY},
                                              {centreX, centreY - radii.vertical},
                                              {centreX, centreY + radii.vertical}}) {
            ASSERT_TRUE(inkAt(*page, xPx, yPx));
        }
        for (int dy = -radii.vertical; dy <= radii.vertical; ++dy) {
            for (int dx = -radii.horizontal; dx <= radii.horizontal; ++dx) {
                // Each pixel is compared with its mirror image left to right and top to bottom;
                // together these also cover the half turn.
                const bool here = inkAt(*page, centreX + dx, centreY + dy);
                ASSERT_EQ(here, inkAt(*page, centreX - dx, centreY + dy))
                    << radii.horizontal << " " << radii.vertical << " at " << dx << ", " << dy;
                ASSERT_EQ(here, inkAt(*page, centreX + dx, centreY - dy))
                    << radii.horizontal << " " << radii.vertical << " at " << dx << ", " << dy;
            }
        }
    }
}

// Closed: a fill from outside never reaches the centre.  8-connected: every outline pixel has at
// least two outline neighbours.  (Ellipses less than 7 pixels tall may end in a one-row tip
// where the curve stays within half a pixel of the middle row.)
TEST(Ellipse, OutlineIsClosedAndEightConnected) {
    for (const EllipseRadii radii : radiiSweep()) {
        // With a zero radius the shape is a line or a point and has no inside to close off.
        if (radii.horizontal == 0 || radii.vertical == 0) {
            continue;
        }
        auto page = ellipseAtCentre(radii);
        const bool thin = radii.vertical < 3;
        for (int dy = -radii.vertical; dy <= radii.vertical; ++dy) {
            for (int dx = -radii.horizontal; dx <= radii.horizontal; ++dx) {
                // Thin ellipses skip only the count of neighbours; the fill below is still tried
                // on them.
                if (thin || !inkAt(*page, centreX + dx, centreY + dy)) {
                    continue;
                }
                int neighbours = 0;
                for (int ny = -1; ny <= 1; ++ny) {
                    for (int nx = -1; nx <= 1; ++nx) {
                        // The condition adds 0 or 1, and leaves out the pixel itself.
                        neighbours += (nx != 0 || ny != 0) &&
                                      inkAt(*page, centreX + dx + nx, centreY + dy + ny);
                    }
                }
                ASSERT_GE(neighbours, 2)
                    << radii.horizontal << " " << radii.vertical << " at " << dx << ", " << dy;
            }
        }
        // Has to come after the count, because inkAt takes any colour but 0 for ink and the filled
        // outside would count as neighbours.
        console::FloodFiller().fill(*page, sweepWindow, sweepWindow.left, sweepWindow.top, 5, ink);
        ASSERT_EQ(page->at(centreX, centreY), 0) << radii.horizontal << " " << radii.vertical;
        // Shows that the fill really ran; without this, a fill that did nothing would leave the
        // centre blank and pass.
        ASSERT_EQ(page->at(sweepWindow.left, sweepWindow.top), 5);
    }
}

// The midpoint rule picks, along each step, the pixel nearer the true curve, so every outline
// pixel is within about half a pixel of it (distance estimated as |F| / |grad F| for
// F = (x / rx)^2 + (y / ry)^2 - 1).
TEST(Ellipse, OutlineLiesWithinHalfAPixelOfTheTrueCurve) {
    for (const EllipseRadii radii :
         {EllipseRadii{40, 40}, EllipseRadii{24, 18}, EllipseRadii{60, 44}, EllipseRadii{12, 9},
          EllipseRadii{100, 100}, EllipseRadii{150, 30}, EllipseRadii{20, 170}}) {
        const auto page = ellipseAtCentre(radii);
        // The squares are divided by below, so this list, unlike the sweep, must hold no zero
        // radius.
        const double rx2 = radii.horizontal * radii.horizontal;
        const double ry2 = radii.vertical * radii.vertical;
        for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
            for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
                if (page->at(xPx, yPx) == 0) {
                    continue;
                }
                const double dx = xPx - centreX;
                const double dy = yPx - centreY;
                // For radii of 40 and a pixel at 40, 3 the residual is 1609 / 1600 - 1 = 0.005625
                // and the gradient 2 * 40.11 / 1600 = 0.0501, which gives 0.112 pixel; the true
                // distance is hypot(40, 3) - 40 = 0.112.
                const double residual = dx * dx / rx2 + dy * dy / ry2 - 1;
                // Zero only at the centre itself, which none of these outlines touches.
                const double gradient = 2 * std::hypot(dx / rx2, dy / ry2);
                // Slightly more than half a pixel, because the quotient is a first-order estimate
                // of the distance.
                ASSERT_LT(std::abs(residual) / gradient, 0.51)
                    << radii.horizontal << " " << radii.vertical << " at " << xPx << ", " << yPx;
            }
        }
    }
}

TEST(Ellipse, AspectOneGivesATrueCircle) {
    const auto page = ellipseAtCentre(console::circleRadii(40, 1.0));
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            if (page->at(xPx, yPx) != 0) {
                // For a circle the distance to the curve is exact, so the limit is half a pixel
                // with nothing added.
                EXPECT_NEAR(std::hypot(xPx - centreX, yPx - centreY), 40.0, 0.5);
                // A circle looks the same turned a quarter round.
                EXPECT_TRUE(inkAt(*page, centreX + (yPx - centreY), centreY + (xPx - centreX)));
            }
        }
    }
}

struct DegenerateCase {
    EllipseRadii radii;
    // The first and last columns and rows are both part of the expected shape: a horizontal radius
    // of 7 runs from 313 to 327, 15 pixels.
    int firstX = 0;
    int lastX = 0;
    int firstY = 0;
    int lastY = 0;
};

class DegenerateEllipse : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateEllipse, IsAPointOrAStraightLine) {
    const DegenerateCase& shape = GetParam();
    const auto page = ellipseAtCentre(shape.radii);
    auto expected = blankPage();
    console::fillBox(*expected, wholeScreen, shape.firstX, shape.firstY, shape.lastX, shape.lastY,
                     ink);
    // Whole pages are compared, so one stray pixel anywhere fails the case.
    EXPECT_EQ(*page, *expected);
}

// The last case reaches from -680 to 1320 and must be cut to the screen's columns 0 to 639.
INSTANTIATE_TEST_SUITE_P(Ellipse, DegenerateEllipse,
                         ::testing::Values(DegenerateCase{{0, 0}, 320, 320, 175, 175},
                                           DegenerateCase{{7, 0}, 313, 327, 175, 175},
                                           DegenerateCase{{0, 9}, 320, 320, 166, 184},
                                           DegenerateCase{{1000, 0}, 0, 639, 175, 175}),
                         [](const auto& info) {
                             return "Radii" + std::to_string(info.param.radii.horizontal) + "By" +
                                    std::to_string(info.param.radii.vertical);
                         });

// The visible arc of a circle centred off the screen is the same arc that shows when the whole
// circle is on the screen.
TEST(Ellipse, CentredOffTheScreenDrawsOnlyItsVisibleArc) {
    struct Shifted {
        int centreX = 0;
        // Moves the centre to where the whole circle fits: 659 - 100 = 559, -20 + 100 = 80 and -30
        // + 300 = 270.
        int shiftPx = 0;
    };
    for (const Shifted circle : {Shifted{659, -100}, Shifted{-20, 100}, Shifted{-30, 300}}) {
        const EllipseRadii radii = console::circleRadii(24, std::nullopt);
        auto offScreen = blankPage();
        auto onScreen = blankPage();
        console::drawEllipse(*offScreen, wholeScreen, circle.centreX, 75, radii, ink);
        console::drawEllipse(*onScreen, wholeScreen, circle.centreX + circle.shiftPx, 75, radii,
                             ink);
        int visible = 0;
        for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
            for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
                const int shiftedX = xPx + circle.shiftPx;
                // A pixel whose shifted place falls off the screen must be blank, since the circle
                // drawn there lies wholly on it.
                const bool expected =
                    console::onScreen(shiftedX, yPx) && inkAt(*onScreen, shiftedX, yPx);
                ASSERT_EQ(inkAt(*offScreen, xPx, yPx), expected) << xPx << ", " << yPx;
                visible += expected;
            }
        }
        // The horizontal radius is 24, so some of the circle shows for centres from -24 to 663.
        // The one at 659 begins at column 635 and the one at -20 ends at column 4, but the one at
        // -30 ends at -6 and must leave the page blank.
        EXPECT_EQ(visible > 0, circle.centreX > -25 && circle.centreX < 664);
    }
}

TEST(Ellipse, HugeCircleFarBelowShowsItsTopArcAcrossTheScreen) {
    auto page = blankPage();
    const int radius = console::maxEllipseRadius;
    // The centre lies one radius below row 233, so the top of the circle falls exactly on that
    // row. This is also the largest radius that is accepted.
    ASSERT_TRUE(
        console::drawEllipse(*page, wholeScreen, centreX, 233 + radius, {radius, radius}, ink));
    EXPECT_EQ(inkBounds(*page).top, 233);
    EXPECT_TRUE(inkAt(*page, centreX, 233));
    for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
        int column = 0;
        for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
            column += inkAt(*page, xPx, yPx);
        }
        // Each column must hold ink, so the arc has no gap and reaches both edges of the screen.
        ASSERT_GE(column, 1) << xPx;
    }
}

TEST(Ellipse, RefusesNegativeAndOversizedRadiiWithoutDrawing) {
    // Each radius is tried just outside its range, at -1 and one past the maximum, with the other
    // one valid, so both have to be checked.
    for (const EllipseRadii radii :
         {EllipseRadii{-1, 5}, EllipseRadii{5, -1}, EllipseRadii{console::maxEllipseRadius + 1, 5},
          EllipseRadii{5, console::maxEllipseRadius + 1}}) {
        auto page = blankPage();
        EXPECT_FALSE(console::drawEllipse(*page, wholeScreen, centreX, centreY, radii, ink));
        // A refusal must come before the first pixel, so that the caller's page is unchanged.
        EXPECT_EQ(countInk(*page), 0);
    }
}

TEST(Ellipse, ClippedEllipseIsTheWholeOneInsideTheClipAndNothingOutside) {
    // The clip is not centred on the ellipse, so it cuts the sides differently. It crosses the
    // outline of 60 by 44, lies wholly inside that of 200 by 100, where nothing may be drawn, and
    // holds all of 5 by 5.
    const PixelBox clip{300, 160, 420, 260};
    for (const EllipseRadii radii :
         {EllipseRadii{60, 44}, EllipseRadii{200, 100}, EllipseRadii{5, 5}}) {
        auto clipped = blankPage();
        console::drawEllipse(*clipped, clip, centreX, centreY, radii, ink);
        const auto whole = ellipseAtCentre(radii);
        for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
            for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
                ASSERT_EQ(clipped->at(xPx, yPx), clip.contains(xPx, yPx) ? whole->at(xPx, yPx) : 0)
                    << xPx << ", " << yPx;
            }
        }
    }
}

}  // namespace
