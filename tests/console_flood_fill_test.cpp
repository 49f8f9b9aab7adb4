// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/ellipse.hpp"
#include "console/flood_fill.hpp"
#include "console/lines_boxes.hpp"
#include "console/page.hpp"
#include "testkit/pages.hpp"

namespace {

using console::Page;
using console::PixelBox;
using console::screenHeightPx;
using console::screenWidthPx;
using testkit::blankPage;

// Tests the console's flood fill, chiefly against referenceFill, a slow breadth-first fill that is
// easy to check by reading. Tests draw borders or random pixels on a page, run a FloodFiller on it
// and compare the result with the reference or with a shape worked out from coordinates. The fill
// runs from a start pixel over 4-neighbours, and it stops at the border colour, the clip and the
// screen edge. Several cases fill in the border's own colour or in one the region already holds,
// where pixel colours alone cannot show what has been done.
constexpr int ink = 11;
const PixelBox wholeScreen = console::wholePageBox;

// Passing no aspect lets circleRadii use its default, so the shape is in general an ellipse in
// pixels.
void drawCircle(Page& page, int centreX, int centreY, int radius, int colour) {
    console::drawEllipse(page, wholeScreen, centreX, centreY,
                         console::circleRadii(radius, std::nullopt), colour);
}

// A plain breadth-first fill over 4-neighbours, one pixel at a time.
void referenceFill(Page& page, const PixelBox& clip, int x, int y, int fillColour,
                   int borderColour) {
    // The clip may reach past the screen. Cutting it down first keeps every later page access and
    // index in range.
    const PixelBox area = console::visibleArea(clip);
    // The order matters: contains is asked first, so the page is not read at a start point off the
    // screen.
    if (!area.contains(x, y) || page.at(x, y) == borderColour) {
        return;
    }
    // Visits are recorded apart from the page because the fill colour may already be in the
    // region. Taking such pixels for done would leave parts behind them unfilled.
    std::vector<bool> reached(page.pixels.size());
    std::deque<std::pair<int, int>> queue{{x, y}};
    reached[y * screenWidthPx + x] = true;
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        page.at(px, py) = static_cast<std::uint8_t>(fillColour);
        for (const auto& [nx, ny] : {std::pair{px - 1, py}, std::pair{px + 1, py},
                                     std::pair{px, py - 1}, std::pair{px, py + 1}}) {
            if (area.contains(nx, ny) && !reached[ny * screenWidthPx + nx] &&
                page.at(nx, ny) != borderColour) {
                // Marked when queued, not when painted, so a pixel with several painted neighbours
                // enters the queue only once.
                reached[ny * screenWidthPx + nx] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }
}

TEST(FloodFill, MatchesAPlainBreadthFirstFillOnRandomPages) {
    // The fixed seed repeats the same pages on every run with the same standard library, so a
    // trial number in a failure can be traced.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> colour(0, 3);
    // Starts and clip corners may fall up to 20 pixels off the screen on either side.
    std::uniform_int_distribution<int> xs(-20, screenWidthPx + 20);
    std::uniform_int_distribution<int> ys(-20, screenHeightPx + 20);
    // The border share changes with trial % 5, the clip with trial % 4 and the fill colour with
    // trial % 3. As 3 * 4 * 5 = 60, the trials meet each combination exactly once.
    for (int trial = 0; trial < 60; ++trial) {
        auto page = blankPage();
        // Sparse border pixels leave large winding regions; dense ones leave small pockets.
        const int borderShare = 2 + trial % 5;
        std::uniform_int_distribution<int> share(0, 9);
        for (std::uint8_t& pixel : page->pixels) {
            // The random colours include 1 as well, so a share of 2 in 10 gives about 0.2 + 0.8 /
            // 4 = 40% border pixels, and a share of 6 gives about 70%.
            pixel = static_cast<std::uint8_t>(share(random) < borderShare ? 1 : colour(random));
        }
        const int xa = xs(random);
        const int xb = xs(random);
        const int ya = ys(random);
        const int yb = ys(random);
        // The corners are sorted because a PixelBox runs from left to right and from top to
        // bottom.
        const PixelBox clip = trial % 4 == 0 ? wholeScreen
                                             : PixelBox{std::min(xa, xb), std::min(ya, yb),
                                                        std::max(xa, xb), std::max(ya, yb)};
        const int startX = xs(random);
        const int startY = ys(random);
        // Fill colours 1 (the border's), 2 (already in the region) and 5 (new).
        const int fillColour = std::vector<int>{1, 2, 5}[trial % 3];
        // Copied before the fill, so both fills start from the same page.
        auto expected = std::make_unique<Page>(*page);
        console::FloodFiller().fill(*page, clip, startX, startY, fillColour, 1);
        referenceFill(*expected, clip, startX, startY, fillColour, 1);
        ASSERT_EQ(*page, *expected) << "trial " << trial;
    }
}

// The console keeps one filler for all its fills; its mask tells the pixels of each fill apart
// and is cleared when its marks run out, so no fill may take a pixel for done by an earlier one.
// Square A is filled only by fills 0, 255 and 510, which are given the same mark.
TEST(FloodFill, AKeptFillerFillsEveryTimeAcrossTheWrapOfItsMarks) {
    auto page = blankPage();
    const PixelBox squareA{100, 100, 163, 163};
    const PixelBox squareB{300, 100, 363, 163};
    console::FloodFiller filler;
    for (int fill = 0; fill < 600; ++fill) {
        const PixelBox& square = fill % 255 == 0 ? squareA : squareB;
        // Square A gets colours 2, 3 and 2 in its three fills. Pixels skipped because of an old
        // mark would keep the previous colour and be missing from the count.
        const int fillColour = 2 + fill % 2;
        // No pixel holds the border colour, so the clip alone bounds the fill.
        filler.fill(*page, square, square.left + 30, square.top + 30, fillColour, ink);
        int filled = 0;
        for (int yPx = square.top; yPx <= square.bottom; ++yPx) {
            for (int xPx = square.left; xPx <= square.right; ++xPx) {
                filled += page->at(xPx, yPx) == fillColour ? 1 : 0;
            }
        }
        ASSERT_EQ(filled, 64 * 64) << "fill " << fill;
    }
}

TEST(FloodFill, CoversAnEmptyScreen) {
    auto page = blankPage();
    // Colour 4 is nowhere on the page, so only the screen edges stop the fill.
    console::FloodFiller().fill(*page, wholeScreen, 320, 175, 9, 4);
    EXPECT_TRUE(std::all_of(page->pixels.begin(), page->pixels.end(),
                            [](std::uint8_t pixel) { return pixel == 9; }));
}

// The fill colour differs from the border colour and is already all over the region: the fill
// must still end, having covered the region.
TEST(FloodFill, EndsWhenTheRegionAlreadyHoldsTheFillColour) {
    auto page = blankPage();
    std::mt19937 random(2);
    for (std::uint8_t& pixel : page->pixels) {
        // About half the pixels already hold 5. A fill that stopped at them would leave pockets of
        // 0 behind.
        pixel = static_cast<std::uint8_t>(random() % 2 == 0 ? 5 : 0);
    }
    console::FloodFiller().fill(*page, wholeScreen, 0, 0, 5, 9);
    EXPECT_TRUE(std::all_of(page->pixels.begin(), page->pixels.end(),
                            [](std::uint8_t pixel) { return pixel == 5; }));
}

// A diagonal line is only 8-connected, yet a 4-connected fill cannot cross it.
TEST(FloodFill, StopsAtADiagonalBorder) {
    auto page = blankPage();
    console::drawLine(*page, wholeScreen, 0, 0, 349, 349, ink);
    // From 349,349 the line goes 290 columns right and 290 rows up, so x + y stays 698 until it
    // meets the right edge at row 59. The two lines thus close off the region above them.
    console::drawLine(*page, wholeScreen, 349, 349, 639, 59, ink);
    console::FloodFiller().fill(*page, wholeScreen, 600, 5, 2, ink);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            const bool above = xPx > yPx && (xPx < 349 || xPx + yPx < 698);
            // Pixels of the lines are skipped; all others must be 2 above the lines and 0 below.
            if (page->at(xPx, yPx) != ink) {
                ASSERT_EQ(page->at(xPx, yPx), above ? 2 : 0) << xPx << ", " << yPx;
            }
        }
    }
}

TEST(FloodFill, IsBoundedByTheClipRectangle) {
    auto page = blankPage();
    const PixelBox clip{100, 100, 200, 150};
    console::FloodFiller().fill(*page, clip, 150, 120, 6, 15);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            // The box includes its right and bottom edges, so column 200 and row 150 are filled
            // too.
            ASSERT_EQ(page->at(xPx, yPx), clip.contains(xPx, yPx) ? 6 : 0);
        }
    }
}

struct NoFillCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name = "";
    int x = 0;
    int y = 0;
    PixelBox clip;
};

class FillThatDoesNothing : public ::testing::TestWithParam<NoFillCase> {};

TEST_P(FillThatDoesNothing, LeavesThePageAlone) {
    auto page = blankPage();
    // Gives start 30,30 a closed region that could be filled, so the cases that use it depend on
    // their clip to prevent the fill.
    console::drawBox(*page, wholeScreen, 10, 10, 50, 50, ink);
    const Page before = *page;
    console::FloodFiller().fill(*page, GetParam().clip, GetParam().x, GetParam().y, 3, ink);
    EXPECT_EQ(*page, before);
}

// The INT_MIN and INT_MAX case needs the bounds test to come before any arithmetic on the start
// point, as x - 1 or y + 1 would overflow there.
INSTANTIATE_TEST_SUITE_P(
    FloodFill, FillThatDoesNothing,
    ::testing::Values(NoFillCase{"OnTheBorderColour", 10, 30, wholeScreen},
                      NoFillCase{"OutsideTheClip", 30, 30, PixelBox{100, 100, 200, 200}},
                      NoFillCase{"LeftOfTheScreen", -1, 30, wholeScreen},
                      NoFillCase{"RightOfTheScreen", 640, 30, wholeScreen},
                      NoFillCase{"BelowTheScreen", 30, 350, wholeScreen},
                      NoFillCase{"AtTheEndsOfTheIntRange", INT_MIN, INT_MAX, wholeScreen},
                      NoFillCase{"ClipOffTheScreen", 30, 30, PixelBox{700, 0, 800, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// The interior of a closed outline drawn alone: the pixels a fill from the corner cannot reach.
std::vector<bool> interiorOf(const Page& outline, int borderColour) {
    Page outside = outline;
    // The fill colour must be neither 0 nor the border colour, so 6 stands in when the border is
    // 5.
    console::FloodFiller().fill(outside, wholeScreen, 0, 0, borderColour == 5 ? 6 : 5,
                                borderColour);
    std::vector<bool> inside(outline.pixels.size());
    for (std::size_t index = 0; index < inside.size(); ++index) {
        // What is still 0 was neither drawn nor reached. This needs a border colour other than 0
        // and a corner that lies outside the outline.
        inside[index] = outside.pixels[index] == 0;
    }
    return inside;
}

struct HalfCircleCase {
    const char* name = "";
    int centreX = 0;
    int centreY = 0;
    int radius = 0;
};

class FillOfAHalfCircle : public ::testing::TestWithParam<HalfCircleCase> {};

// A default-aspect circle cut by its vertical diameter, filled from the right in the outline's
// own colour: the right half of the inside is lit, the left half stays dark.
TEST_P(FillOfAHalfCircle, LightsOnlyTheSideItStartsIn) {
    const HalfCircleCase& c = GetParam();
    const int verticalRadius = console::circleRadii(c.radius, std::nullopt).vertical;
    // The circle is also drawn alone, without its diameter, because in the finished page outline
    // and filling share one colour and cannot be told apart.
    auto circleOnly = blankPage();
    drawCircle(*circleOnly, c.centreX, c.centreY, c.radius, ink);
    const std::vector<bool> inside = interiorOf(*circleOnly, ink);

    auto page = blankPage();
    drawCircle(*page, c.centreX, c.centreY, c.radius, ink);
    console::drawLine(*page, wholeScreen, c.centreX, c.centreY - verticalRadius, c.centreX,
                      c.centreY + verticalRadius, ink);
    // Starts halfway between the centre and the right edge, clear of both the diameter and the
    // outline.
    console::FloodFiller().fill(*page, wholeScreen, c.centreX + c.radius / 2, c.centreY, ink, ink);

    int filledRight = 0;
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            const bool onDiameter = xPx == c.centreX && yPx >= c.centreY - verticalRadius &&
                                    yPx <= c.centreY + verticalRadius;
            const bool outline = circleOnly->at(xPx, yPx) != 0 || onDiameter;
            const std::uint8_t pixel = page->at(xPx, yPx);
            if (outline) {
                ASSERT_EQ(pixel, ink) << xPx << ", " << yPx;
            } else if (!inside[yPx * screenWidthPx + xPx]) {
                ASSERT_EQ(pixel, 0) << "outside the ellipse at " << xPx << ", " << yPx;
            } else if (xPx < c.centreX) {
                ASSERT_EQ(pixel, 0) << "left half at " << xPx << ", " << yPx;
            } else {
                ASSERT_EQ(pixel, ink) << "right half at " << xPx << ", " << yPx;
                ++filledRight;
            }
        }
    }
    // Half an ellipse covers about 1.57 times the product of its radii, so a proper fill passes
    // this bound easily, while an empty interior, which would satisfy the loop above, fails.
    EXPECT_GT(filledRight, c.radius * verticalRadius);
}

INSTANTIATE_TEST_SUITE_P(FloodFill, FillOfAHalfCircle,
                         ::testing::Values(HalfCircleCase{"Radius12", 100, 100, 12},
                                           HalfCircleCase{"Radius40", 300, 150, 40},
                                           HalfCircleCase{"Radius150", 320, 175, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

// Outlines drawn with the ellipse and line primitives, then one fill; the page must come out as
// the plain breadth-first fill leaves it.
struct OutlineCase {
    const char* name = "";
    std::function<void(Page&)> drawOutlines;
    int x = 0;
    int y = 0;
    int fillColour = 0;
    int borderColour = 0;
};

// The centre must not hold ink yet, or the fill ends at once and leaves only the outline.
void litDisc(Page& page, int centreX, int centreY, int radius) {
    drawCircle(page, centreX, centreY, radius, ink);
    console::FloodFiller().fill(page, wholeScreen, centreX, centreY, ink, ink);
}

const OutlineCase outlineCases[] = {
    {"CircleHangingOverTheLeftEdgeCutByALine",
     [](Page& page) {
         drawCircle(page, -20, 75, 24, ink);
         // Closes the small part of the circle that shows at the left edge; the start at 1,76 lies
         // just right of this line.
         console::drawLine(page, wholeScreen, 0, 69, 0, 83, ink);
     },
     1, 76, ink, ink},
    {"CircleHangingOverTheRightEdge", [](Page& page) { drawCircle(page, 659, 75, 24, ink); }, 637,
     75, ink, ink},
    {"CircleHangingOverTheTopInAnotherColour",
     [](Page& page) { drawCircle(page, 200, -10, 40, ink); }, 200, 5, 5, ink},
    {"BlackOutlineFillsBlackOverALitDisc",
     [](Page& page) {
         // The disc spans about columns 56 to 104 and the black circle reaches about 92. Filling
         // from 90 darkens the part they share and leaves a lit crescent on the right.
         litDisc(page, 80, 75, 24);
         drawCircle(page, 32, 75, 60, 0);
     },
     90, 75, 0, 0},
    {"CrescentBetweenTwoOverlappingCircles",
     [](Page& page) {
         // The circles span about columns 350 to 450 and 380 to 480, so start 355 lies in the
         // first one only.
         drawCircle(page, 400, 175, 50, ink);
         drawCircle(page, 430, 175, 50, ink);
     },
     355, 175, 6, ink},
    {"RingBetweenNestedCircles",
     [](Page& page) {
         // The start, 80 pixels from the shared centre, lies between radii 60 and 100, so the fill
         // must run around a hole and meet itself.
         drawCircle(page, 320, 175, 100, ink);
         drawCircle(page, 320, 175, 60, ink);
     },
     320 + 80, 175, 9, ink},
    {"BackgroundAroundManyCircles",
     [](Page& page) {
         for (int centreX = 0; centreX <= 640; centreX += 80) {
             // Radii grow from 24 to 40 with centres 80 apart. Even the last two, 38 + 40 = 78,
             // leave a gap, so the background stays connected.
             drawCircle(page, centreX, 175, 24 + centreX / 40, ink);
         }
     },
     40, 20, 3, ink},
    {"BoxCutByDiagonals",
     [](Page& page) {
         // The diagonals cross at 300,175 and split the box into four triangles; start 300,60 lies
         // in the top one.
         console::drawBox(page, wholeScreen, 100, 50, 500, 300, ink);
         console::drawLine(page, wholeScreen, 100, 50, 500, 300, ink);
         console::drawLine(page, wholeScreen, 100, 300, 500, 50, ink);
     },
     300, 60, 12, ink},
};

class FillInsideOutlines : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(FillInsideOutlines, MatchesThePlainFill) {
    const OutlineCase& c = GetParam();
    auto page = blankPage();
    c.drawOutlines(*page);
    auto expected = std::make_unique<Page>(*page);
    referenceFill(*expected, wholeScreen, c.x, c.y, c.fillColour, c.borderColour);
    // If the start lay on the border, both fills would do nothing and the comparison below would
    // pass without testing anything.
    ASSERT_NE(*expected, *page) << "the case fills nothing";
    console::FloodFiller().fill(*page, wholeScreen, c.x, c.y, c.fillColour, c.borderColour);
    EXPECT_EQ(*page, *expected);
}

INSTANTIATE_TEST_SUITE_P(FloodFill, FillInsideOutlines, ::testing::ValuesIn(outlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
