#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "console/ellipse.hpp"
#include "console/flood_fill.hpp"
#include "console/lines_boxes.hpp"
#include "console/page.hpp"
#include "testkit/pages.hpp"

namespace {

using console::ClipRect;
using console::Page;
using console::screenHeightPx;
using console::screenWidthPx;
using testkit::blankPage;

constexpr int ink = 11;
const ClipRect wholeScreen{};

void drawCircle(Page& page, int centreX, int centreY, int radius, int colour) {
    console::drawEllipse(page, wholeScreen, centreX, centreY,
                         console::circleRadii(radius, std::nullopt), colour);
}

// A plain breadth-first fill over 4-neighbours, one pixel at a time.
void referenceFill(Page& page, const ClipRect& clip, int x, int y, int fillColour,
                   int borderColour) {
    const ClipRect area = console::visibleArea(clip);
    if (!area.contains(x, y) || page.at(x, y) == borderColour) {
        return;
    }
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
                reached[ny * screenWidthPx + nx] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }
}

TEST(FloodFill, MatchesAPlainBreadthFirstFillOnRandomPages) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> colour(0, 3);
    std::uniform_int_distribution<int> xs(-20, screenWidthPx + 20);
    std::uniform_int_distribution<int> ys(-20, screenHeightPx + 20);
    for (int trial = 0; trial < 60; ++trial) {
        auto page = blankPage();
        // Sparse border pixels leave large winding regions; dense ones leave small pockets.
        const int borderShare = 2 + trial % 5;
        std::uniform_int_distribution<int> share(0, 9);
        for (std::uint8_t& pixel : page->pixels) {
            pixel = static_cast<std::uint8_t>(share(random) < borderShare ? 1 : colour(random));
        }
        const int xa = xs(random);
        const int xb = xs(random);
        const int ya = ys(random);
        const int yb = ys(random);
        const ClipRect clip = trial % 4 == 0 ? wholeScreen
                                             : ClipRect{std::min(xa, xb), std::min(ya, yb),
                                                        std::max(xa, xb), std::max(ya, yb)};
        const int startX = xs(random);
        const int startY = ys(random);
        // Fill colours 1 (the border's), 2 (already in the region) and 5 (new).
        const int fillColour = std::vector<int>{1, 2, 5}[trial % 3];
        auto expected = std::make_unique<Page>(*page);
        console::floodFill(*page, clip, startX, startY, fillColour, 1);
        referenceFill(*expected, clip, startX, startY, fillColour, 1);
        ASSERT_EQ(*page, *expected) << "trial " << trial;
    }
}

TEST(FloodFill, CoversAnEmptyScreen) {
    auto page = blankPage();
    console::floodFill(*page, wholeScreen, 320, 175, 9, 4);
    EXPECT_TRUE(std::all_of(page->pixels.begin(), page->pixels.end(),
                            [](std::uint8_t pixel) { return pixel == 9; }));
}

// The fill colour differs from the border colour and is already all over the region: the fill
// must still end, having covered the region.
TEST(FloodFill, EndsWhenTheRegionAlreadyHoldsTheFillColour) {
    auto page = blankPage();
    std::mt19937 random(2);
    for (std::uint8_t& pixel : page->pixels) {
        pixel = static_cast<std::uint8_t>(random() % 2 == 0 ? 5 : 0);
    }
    console::floodFill(*page, wholeScreen, 0, 0, 5, 9);
    EXPECT_TRUE(std::all_of(page->pixels.begin(), page->pixels.end(),
                            [](std::uint8_t pixel) { return pixel == 5; }));
}

// A diagonal line is only 8-connected, yet a 4-connected fill cannot cross it.
TEST(FloodFill, StopsAtADiagonalBorder) {
    auto page = blankPage();
    console::drawLine(*page, wholeScreen, 0, 0, 349, 349, ink);
    console::drawLine(*page, wholeScreen, 349, 349, 639, 59, ink);
    console::floodFill(*page, wholeScreen, 600, 5, 2, ink);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            const bool above = xPx > yPx && (xPx < 349 || xPx + yPx < 698);
            if (page->at(xPx, yPx) != ink) {
                ASSERT_EQ(page->at(xPx, yPx), above ? 2 : 0) << xPx << ", " << yPx;
            }
        }
    }
}

TEST(FloodFill, IsBoundedByTheClipRectangle) {
    auto page = blankPage();
    const ClipRect clip{100, 100, 200, 150};
    console::floodFill(*page, clip, 150, 120, 6, 15);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            ASSERT_EQ(page->at(xPx, yPx), clip.contains(xPx, yPx) ? 6 : 0);
        }
    }
}

struct NoFillCase {
    int x = 0;
    int y = 0;
    ClipRect clip;
};

class FillThatDoesNothing : public ::testing::TestWithParam<NoFillCase> {};

TEST_P(FillThatDoesNothing, LeavesThePageAlone) {
    auto page = blankPage();
    console::drawBox(*page, wholeScreen, 10, 10, 50, 50, ink);
    const Page before = *page;
    console::floodFill(*page, GetParam().clip, GetParam().x, GetParam().y, 3, ink);
    EXPECT_EQ(*page, before);
}

INSTANTIATE_TEST_SUITE_P(
    FloodFill, FillThatDoesNothing,
    ::testing::Values(NoFillCase{10, 30, wholeScreen},                   // on the border colour
                      NoFillCase{30, 30, ClipRect{100, 100, 200, 200}},  // outside the clip
                      NoFillCase{-1, 30, wholeScreen}, NoFillCase{640, 30, wholeScreen},
                      NoFillCase{30, 350, wholeScreen}, NoFillCase{INT_MIN, INT_MAX, wholeScreen},
                      NoFillCase{30, 30, ClipRect{700, 0, 800, 10}}));  // clip off the screen

// The interior of a closed outline drawn alone: the pixels a fill from the corner cannot reach.
std::vector<bool> interiorOf(const Page& outline, int borderColour) {
    Page outside = outline;
    console::floodFill(outside, wholeScreen, 0, 0, borderColour == 5 ? 6 : 5, borderColour);
    std::vector<bool> inside(outline.pixels.size());
    for (std::size_t index = 0; index < inside.size(); ++index) {
        inside[index] = outside.pixels[index] == 0;
    }
    return inside;
}

// The moon icon: a default-aspect circle, its vertical diameter, and a fill of the right half.
TEST(FloodFill, FillsOnlyTheRightHalfOfTheMoonIcon) {
    auto circleOnly = blankPage();
    drawCircle(*circleOnly, 100, 100, 12, ink);
    const std::vector<bool> inside = interiorOf(*circleOnly, ink);

    auto page = blankPage();
    drawCircle(*page, 100, 100, 12, ink);
    console::drawLine(*page, wholeScreen, 100, 91, 100, 109, ink);
    console::floodFill(*page, wholeScreen, 105, 100, ink, ink);

    int filledRight = 0;
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            const bool outline =
                circleOnly->at(xPx, yPx) != 0 || (xPx == 100 && yPx >= 91 && yPx <= 109);
            const std::uint8_t pixel = page->at(xPx, yPx);
            if (outline) {
                ASSERT_EQ(pixel, ink) << xPx << ", " << yPx;
            } else if (!inside[yPx * screenWidthPx + xPx]) {
                ASSERT_EQ(pixel, 0) << "outside the ellipse at " << xPx << ", " << yPx;
            } else if (xPx < 100) {
                ASSERT_EQ(pixel, 0) << "left half at " << xPx << ", " << yPx;
            } else {
                ASSERT_EQ(pixel, ink) << "right half at " << xPx << ", " << yPx;
                ++filledRight;
            }
        }
    }
    EXPECT_GT(filledRight, 100);
}

// The chart's phase strip, in its drawing order.
enum class StripKind { circle, line, fill, filledBox };

struct StripOperation {
    StripKind kind = StripKind::circle;
    // circle: centre x, centre y, radius; line and box: two corners; fill: the start point.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int colour = 0;
    int border = 0;  // fills only
};

StripOperation circle(int x, int y, int radius, int colour) {
    return {StripKind::circle, x, y, radius, 0, colour};
}
StripOperation line(int x1, int y1, int x2, int y2, int colour) {
    return {StripKind::line, x1, y1, x2, y2, colour};
}
StripOperation fill(int x, int y, int paint, int border) {
    return {StripKind::fill, x, y, 0, 0, paint, border};
}
StripOperation filledBox(int x1, int y1, int x2, int y2, int colour) {
    return {StripKind::filledBox, x1, y1, x2, y2, colour};
}

const std::vector<StripOperation> phaseStrip = {
    circle(-20, 75, 24, 11),
    line(0, 69, 0, 83, 11),
    fill(1, 76, 11, 11),
    circle(80, 75, 24, 11),
    line(90, 60, 90, 90, 11),
    fill(93, 75, 11, 11),
    circle(32, 75, 60, 0),
    fill(90, 75, 0, 0),
    circle(160, 75, 24, 11),
    line(160, 57, 160, 93, 11),
    fill(170, 75, 11, 11),
    circle(240, 75, 24, 11),
    line(230, 60, 230, 90, 11),
    fill(233, 75, 11, 11),
    circle(175, 75, 60, 0),
    fill(233, 75, 0, 0),
    circle(320, 75, 24, 11),
    fill(310, 75, 11, 11),
    circle(400, 75, 24, 11),
    fill(407, 75, 11, 11),
    circle(465, 75, 60, 0),
    fill(408, 75, 0, 0),
    circle(480, 75, 24, 11),
    fill(475, 74, 11, 11),
    circle(560, 75, 24, 11),
    line(550, 60, 550, 90, 11),
    fill(547, 75, 11, 11),
    circle(608, 75, 60, 0),
    fill(550, 75, 0, 0),
    filledBox(55, 55, 89, 95, 0),
    filledBox(135, 55, 159, 95, 0),
    filledBox(216, 60, 229, 90, 0),
    filledBox(481, 55, 505, 95, 0),
    filledBox(551, 50, 585, 95, 0),
    circle(659, 75, 24, 11),
    line(639, 69, 639, 83, 11),
    fill(637, 75, 11, 11),
};

void draw(Page& page, const StripOperation& step) {
    switch (step.kind) {
        case StripKind::circle:
            drawCircle(page, step.a, step.b, step.c, step.colour);
            break;
        case StripKind::line:
            console::drawLine(page, wholeScreen, step.a, step.b, step.c, step.d, step.colour);
            break;
        case StripKind::fill:
            console::floodFill(page, wholeScreen, step.a, step.b, step.colour, step.border);
            break;
        case StripKind::filledBox:
            console::fillBox(page, wholeScreen, step.a, step.b, step.c, step.d, step.colour);
            break;
    }
}

int litPixels(const Page& page, int firstX, int lastX) {
    int lit = 0;
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = std::max(firstX, 0); xPx <= std::min(lastX, screenWidthPx - 1); ++xPx) {
            lit += page.at(xPx, yPx) != 0;
        }
    }
    return lit;
}

class PhaseStrip : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(phaseStrip.size(), 37u);
        for (const StripOperation& step : phaseStrip) {
            draw(*page_, step);
        }
    }

    std::unique_ptr<Page> page_ = blankPage();
};

TEST_F(PhaseStrip, NoFillLeaksOutOfItsPicture) {
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            if (yPx < 40 || yPx > 110) {
                ASSERT_EQ(page_->at(xPx, yPx), 0) << xPx << ", " << yPx;
            }
        }
    }
    // The columns between neighbouring pictures (each reaches 24 pixels from its centre).
    const std::vector<std::pair<int, int>> gaps = {{5, 55},    {105, 135}, {185, 215}, {265, 295},
                                                   {345, 375}, {425, 455}, {505, 535}, {585, 634}};
    for (const auto& [firstX, lastX] : gaps) {
        EXPECT_EQ(litPixels(*page_, firstX, lastX), 0) << firstX << "-" << lastX;
    }
    EXPECT_EQ(page_->at(320, 75), ink);
    EXPECT_EQ(page_->at(360, 75), 0);
}

// Waxing moons are lit on the right, waning ones on the left, and the lit share grows towards
// the full moon and shrinks after it.
TEST_F(PhaseStrip, MoonsAreLitTowardsTheRightSide) {
    struct Picture {
        int centreX = 0;
        int lit = 0;
        int litLeft = 0;
        int litRight = 0;
    };
    std::vector<Picture> pictures;
    for (const int centreX : {0, 80, 160, 240, 320, 400, 480, 560, 639}) {
        pictures.push_back({centreX, litPixels(*page_, centreX - 24, centreX + 24),
                            litPixels(*page_, centreX - 24, centreX - 1),
                            litPixels(*page_, centreX + 1, centreX + 24)});
    }
    for (const Picture& picture : pictures) {
        EXPECT_GT(picture.lit, 0) << picture.centreX;
    }
    for (int waxing : {1, 2, 3}) {
        EXPECT_GT(pictures[waxing].litRight, pictures[waxing].litLeft) << pictures[waxing].centreX;
        EXPECT_LT(pictures[waxing].lit, pictures[waxing + 1].lit) << pictures[waxing].centreX;
    }
    EXPECT_EQ(pictures[4].litLeft, pictures[4].litRight);
    for (int waning : {5, 6, 7}) {
        EXPECT_GT(pictures[waning].litLeft, pictures[waning].litRight) << pictures[waning].centreX;
        EXPECT_LT(pictures[waning].lit, pictures[waning - 1].lit) << pictures[waning].centreX;
    }
}

}  // namespace
