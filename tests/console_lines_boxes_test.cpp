// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/lines_boxes.hpp"
#include "console/page.hpp"
#include "testkit/pages.hpp"
#include "testkit/test_names.hpp"

namespace {

using console::Page;
using console::PixelBox;
using console::screenHeightPx;
using console::screenWidthPx;
using testkit::blankPage;
using testkit::countInk;

// Checks the line, box and pixel drawing against pictures worked out by slower, simpler means. A
// test draws into a blank page, builds the expected page with a reference routine or a plain
// per-pixel rule, and compares the two whole pages, so a stray pixel fails as surely as a missing
// one. Seeded random shapes cover ordinary cases and clips, and fixed tables cover the ends of the
// int range and degenerate shapes. Further tests check properties that do not depend on the
// reference, such as pixel counts and distance from the ideal line.
constexpr int ink = 11;
const PixelBox wholeScreen = console::wholePageBox;

// The pixel nearest to the ideal line in every visible column (or row, for a steep line), worked
// out column by column in 128 bits.  Ties go away from the end point with the smaller major
// coordinate, so the line is the same both ways round.
void drawReferenceLine(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2) {
    // Cutting the clip to the screen first keeps the page accesses below inside the page.
    const PixelBox area = console::visibleArea(clip);
    // The ends can lie almost 2^32 apart, and the doubled product further down can then reach
    // about 2^65, more than 64 bits hold.
    const __int128 dx = std::int64_t{x2} - x1;
    const __int128 dy = std::int64_t{y2} - y1;
    // A line at exactly 45 degrees counts as x-major.
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // Starting from the smaller major coordinate gives one direction of work for both orders of
    // the end points, so ties fall the same way.
    if (xMajor ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int majorFrom = xMajor ? x1 : y1;
    const int majorTo = xMajor ? x2 : y2;
    const int minorFrom = xMajor ? y1 : x1;
    const __int128 majorLength = std::int64_t{majorTo} - majorFrom;
    // Worked out afresh because the swap may have turned the sign of the earlier difference.
    const __int128 minorDelta = xMajor ? std::int64_t{y2} - y1 : std::int64_t{x2} - x1;
    const __int128 minorLength = minorDelta < 0 ? -minorDelta : minorDelta;
    const int minorDirection = minorDelta < 0 ? -1 : 1;
    // Only the visible steps are walked, so a line billions of pixels long costs no more than one
    // screen width.
    const int low = std::max(majorFrom, xMajor ? area.left : area.top);
    const int high = std::min(majorTo, xMajor ? area.right : area.bottom);
    for (int major = low; major <= high; ++major) {
        // On a line from (0, 0) to (4, 1), step 1 gives (2 + 4) / 8 = 0 and step 2 gives (4 + 4) /
        // 8 = 1: the exact half moves away from the start.
        __int128 minor = minorFrom;
        // A single point has length 0; it keeps its own minor coordinate and avoids a division by
        // zero.
        if (majorLength > 0) {
            // floor(step * |delta| / length + 1/2) away from the start.
            minor +=
                minorDirection * ((2 * (major - __int128{majorFrom}) * minorLength + majorLength) /
                                  (2 * majorLength));
        }
        const __int128 xPx = xMajor ? major : minor;
        const __int128 yPx = xMajor ? minor : major;
        // Clamped before the narrowing cast, so that a coordinate too large for int could not wrap
        // round into the visible area.
        if (area.contains(static_cast<int>(std::clamp<__int128>(xPx, INT_MIN, INT_MAX)),
                          static_cast<int>(std::clamp<__int128>(yPx, INT_MIN, INT_MAX)))) {
            page.at(static_cast<int>(xPx), static_cast<int>(yPx)) = ink;
        }
    }
}

struct Segment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The spread is how far the ends may lie outside the screen; 0 keeps both on it.
Segment randomSegment(std::mt19937& random, int spreadPx) {
    std::uniform_int_distribution<int> x(-spreadPx, screenWidthPx - 1 + spreadPx);
    std::uniform_int_distribution<int> y(-spreadPx, screenHeightPx - 1 + spreadPx);
    // Braces evaluate from left to right, so the four draws come in a fixed order and a seed gives
    // the same segments again.
    return {x(random), y(random), x(random), y(random)};
}

// The corners reach 50 pixels past the screen on each side, so some clips stick out or miss the
// screen altogether. Sorting them gives a box with left <= right and top <= bottom.
PixelBox randomClip(std::mt19937& random) {
    std::uniform_int_distribution<int> x(-50, screenWidthPx + 50);
    std::uniform_int_distribution<int> y(-50, screenHeightPx + 50);
    // Each draw is a statement of its own, because the order in which the arguments of std::min
    // are evaluated is not fixed.
    const int xa = x(random);
    const int xb = x(random);
    const int ya = y(random);
    const int yb = y(random);
    return {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
}

// Keeps only the pixels inside the clip rectangle.
void maskToClip(Page& page, const PixelBox& clip) {
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            if (!clip.contains(xPx, yPx)) {
                page.at(xPx, yPx) = 0;
            }
        }
    }
}

TEST(Lines, MatchTheNearestPixelInEveryColumnUnderAnyClip) {
    // The fixed seed repeats the same trials, so a failure can be run again.
    std::mt19937 random(7);
    for (int trial = 0; trial < 2000; ++trial) {
        // Even trials stay near the screen, and odd ones reach 3000 pixels out, where most of a
        // line is cut away. Each third trial uses the whole screen, and since 2 and 3 share no
        // factor both spreads meet both kinds of clip.
        const Segment line = randomSegment(random, trial % 2 == 0 ? 40 : 3000);
        const PixelBox clip = trial % 3 == 0 ? wholeScreen : randomClip(random);
        auto drawn = blankPage();
        auto expected = blankPage();
        console::drawLine(*drawn, clip, line.x1, line.y1, line.x2, line.y2, ink);
        drawReferenceLine(*expected, clip, line.x1, line.y1, line.x2, line.y2);
        ASSERT_EQ(*drawn, *expected)
            << "line (" << line.x1 << ", " << line.y1 << ")-(" << line.x2 << ", " << line.y2
            << ") clip (" << clip.left << ", " << clip.top << ")-(" << clip.right << ", "
            << clip.bottom << ")";
    }
}

TEST(Lines, AreTheSameBothWaysRound) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 2000; ++trial) {
        const Segment line = randomSegment(random, 200);
        auto forward = blankPage();
        auto backward = blankPage();
        console::drawLine(*forward, wholeScreen, line.x1, line.y1, line.x2, line.y2, ink);
        // Same line with its ends exchanged. A tie rule that depended on the starting end would
        // differ here wherever the line passes midway between two pixels.
        console::drawLine(*backward, wholeScreen, line.x2, line.y2, line.x1, line.y1, ink);
        ASSERT_EQ(*forward, *backward);
    }
}

// Independent of any tie rule: both end points, one pixel per step along the longer axis, each
// at most half a pixel from the ideal line.
TEST(Lines, OnScreenLinesHaveBothEndsAndOnePixelPerStepNearTheIdealLine) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 500; ++trial) {
        // With both ends on the screen nothing is clipped, so the pixel count can be given
        // exactly.
        const Segment line = randomSegment(random, 0);
        auto page = blankPage();
        console::drawLine(*page, wholeScreen, line.x1, line.y1, line.x2, line.y2, ink);
        const int dx = line.x2 - line.x1;
        const int dy = line.y2 - line.y1;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        ASSERT_EQ(page->at(line.x1, line.y1), ink);
        ASSERT_EQ(page->at(line.x2, line.y2), ink);
        // A line of n steps has n + 1 pixels; a single point has 0 steps and 1 pixel.
        ASSERT_EQ(countInk(*page), steps + 1);
        for (int yPx = std::min(line.y1, line.y2); yPx <= std::max(line.y1, line.y2); ++yPx) {
            for (int xPx = std::min(line.x1, line.x2); xPx <= std::max(line.x1, line.x2); ++xPx) {
                if (page->at(xPx, yPx) == 0) {
                    continue;
                }
                // Twice the minor-axis distance from the ideal line, times the step count.
                const long off =
                    std::abs(std::abs(dx) >= std::abs(dy)
                                 ? 2L * (yPx - line.y1) * dx - 2L * (xPx - line.x1) * dy
                                 : 2L * (xPx - line.x1) * dy - 2L * (yPx - line.y1) * dx);
                // The bound is half a pixel, scaled up to stay in integers. For (0, 0)-(4, 1) the
                // pixel (2, 1) gives 8 - 4 = 4, exactly the limit, while (1, 1) would give 8 - 2 =
                // 6 and fail.
                ASSERT_LE(off, steps) << "pixel (" << xPx << ", " << yPx << ")";
            }
        }
    }
}

TEST(Lines, FarOffScreenEndPointsDrawOnlyTheVisiblePart) {
    auto page = blankPage();
    console::drawLine(*page, wholeScreen, -100000, -5, 100000, 300, ink);
    auto expected = blankPage();
    drawReferenceLine(*expected, wholeScreen, -100000, -5, 100000, 300);
    EXPECT_EQ(*page, *expected);
    // The slope is so small that the line stays near row 148 across the screen, which leaves one
    // pixel in each column.
    EXPECT_EQ(countInk(*page), screenWidthPx);
}

// "Min" and "Max" for the ends of the int range, else the number.
std::string coordinateName(int value) {
    return value == INT_MIN ? "Min" : value == INT_MAX ? "Max" : testkit::testName(value);
}

// All four coordinates go into the name, as in "Min_175_To_Max_175", which keeps the rows of a
// table distinct.
std::string segmentName(const Segment& segment) {
    return coordinateName(segment.x1) + "_" + coordinateName(segment.y1) + "_To_" +
           coordinateName(segment.x2) + "_" + coordinateName(segment.y2);
}

// The ink count is worked out by hand, so a mistake shared by drawLine and the reference would
// still show.
struct ExtremeLine {
    Segment line;
    int expectedInk = 0;
};

class ExtremeLines : public ::testing::TestWithParam<ExtremeLine> {};

TEST_P(ExtremeLines, StayInBoundsAndMatchTheReference) {
    const Segment& line = GetParam().line;
    auto page = blankPage();
    console::drawLine(*page, wholeScreen, line.x1, line.y1, line.x2, line.y2, ink);
    auto expected = blankPage();
    drawReferenceLine(*expected, wholeScreen, line.x1, line.y1, line.x2, line.y2);
    EXPECT_EQ(*page, *expected);
    EXPECT_EQ(countInk(*page), GetParam().expectedInk);
}

// INT_MIN + INT_MAX is -1, so the falling diagonal follows x + y = -1 and never has both
// coordinates on the screen: 0 pixels. The rising one follows y = x and is visible for the 350
// rows. Lines that cross the full width give one pixel per column, and steep ones that cross the
// full height give one per row. The last row checks that the bottom right pixel is still drawn.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExtremeLines,
    ::testing::Values(ExtremeLine{{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, screenHeightPx},
                      ExtremeLine{{INT_MAX, INT_MIN, INT_MIN, INT_MAX}, 0},
                      ExtremeLine{{INT_MIN, 175, INT_MAX, 175}, screenWidthPx},
                      ExtremeLine{{320, INT_MIN, 320, INT_MAX}, screenHeightPx},
                      ExtremeLine{{INT_MIN, 0, INT_MAX, 349}, screenWidthPx},
                      ExtremeLine{{0, INT_MAX, 639, INT_MIN}, screenHeightPx},
                      ExtremeLine{{INT_MIN, INT_MIN, INT_MIN, INT_MAX}, 0},
                      ExtremeLine{{-5, -7, -5, -7}, 0}, ExtremeLine{{639, 349, 639, 349}, 1}),
    [](const auto& info) { return segmentName(info.param.line); });

class Boxes : public ::testing::TestWithParam<Segment> {};

// Every corner order gives the same outline (the rectangle's border) and the same filled box.
TEST_P(Boxes, IncludeBothCornersInAnyOrder) {
    const Segment& box = GetParam();
    const int left = std::min(box.x1, box.x2);
    const int right = std::max(box.x1, box.x2);
    const int top = std::min(box.y1, box.y2);
    const int bottom = std::max(box.y1, box.y2);
    // The same rectangle named by either pair of opposite corners, each pair in both orders.
    const std::vector<Segment> orders = {{box.x1, box.y1, box.x2, box.y2},
                                         {box.x2, box.y2, box.x1, box.y1},
                                         {box.x1, box.y2, box.x2, box.y1},
                                         {box.x2, box.y1, box.x1, box.y2}};
    auto expectedOutline = blankPage();
    auto expectedFilled = blankPage();
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            const bool inside = xPx >= left && xPx <= right && yPx >= top && yPx <= bottom;
            // The border is that of the unclipped box. For (-30, -30)-(20, 20) only the right and
            // bottom edges are visible, and no edge may appear along the edge of the screen in
            // place of the hidden ones.
            const bool onBorder =
                inside && (xPx == left || xPx == right || yPx == top || yPx == bottom);
            expectedFilled->at(xPx, yPx) = inside ? ink : 0;
            expectedOutline->at(xPx, yPx) = onBorder ? ink : 0;
        }
    }
    for (const Segment& order : orders) {
        auto outline = blankPage();
        auto filled = blankPage();
        console::drawBox(*outline, wholeScreen, order.x1, order.y1, order.x2, order.y2, ink);
        console::fillBox(*filled, wholeScreen, order.x1, order.y1, order.x2, order.y2, ink);
        EXPECT_EQ(*outline, *expectedOutline);
        EXPECT_EQ(*filled, *expectedFilled);
    }
}

// Besides plain boxes, the table has a single pixel, a one-pixel-wide column and the last screen
// row, where outline and filled box are the same. The last three stick out of the screen on one or
// more sides.
INSTANTIATE_TEST_SUITE_P(Lines, Boxes,
                         ::testing::Values(Segment{100, 0, 530, 12}, Segment{55, 55, 89, 95},
                                           Segment{10, 10, 10, 10}, Segment{3, 40, 3, 90},
                                           Segment{0, 349, 639, 349}, Segment{-30, -30, 20, 20},
                                           Segment{600, 300, 2000, 9000},
                                           Segment{-100, 100, 1000, 200}),
                         [](const auto& info) { return segmentName(info.param); });

TEST(Lines, ClippedDrawingEqualsTheWholeDrawingInsideTheClipAndNothingOutside) {
    std::mt19937 random(5);
    for (int trial = 0; trial < 300; ++trial) {
        const PixelBox clip = randomClip(random);
        auto clipped = blankPage();
        auto whole = blankPage();
        for (int item = 0; item < 6; ++item) {
            const Segment shape = randomSegment(random, 100);
            // Items get the colours 1 to 6, so where shapes overlap the page shows which was drawn
            // last, and a wrong result there is not hidden by equal colours.
            const int colour = item + 1;
            for (Page* page : {clipped.get(), whole.get()}) {
                // Both pages get the same calls in the same order; the clip is the only
                // difference.
                const PixelBox& usedClip = page == clipped.get() ? clip : wholeScreen;
                console::drawLine(*page, usedClip, shape.x1, shape.y1, shape.x2, shape.y2, colour);
                console::drawBox(*page, usedClip, shape.x2, shape.y1, shape.x1, shape.y2, colour);
                // A strip 10 pixels wide, narrow enough to leave most of the earlier lines
                // visible.
                console::fillBox(*page, usedClip, shape.x1 / 3, shape.y1 / 3, shape.x1 / 3 + 9,
                                 shape.y2 / 3, colour);
                // The added 7 gives colours 8 to 13, which differ from the shapes' colours and
                // still fit in four bits.
                console::setPixel(*page, usedClip, shape.x2, shape.y1, colour + 7);
            }
        }
        // Masking comes after all the shapes are drawn, so the comparison covers their overlaps as
        // well.
        maskToClip(*whole, clip);
        ASSERT_EQ(*clipped, *whole);
    }
}

TEST(Lines, SetPixelIgnoresPointsOffTheScreen) {
    auto page = blankPage();
    // 640 and 350 are the first coordinates past the right and bottom edges. The int extremes
    // would land far outside the page if they were turned into an offset unchecked.
    for (const auto& [xPx, yPx] : std::vector<std::pair<int, int>>{
             {-1, 0}, {0, -1}, {640, 0}, {0, 350}, {INT_MIN, INT_MAX}, {INT_MAX, 5}}) {
        console::setPixel(*page, wholeScreen, xPx, yPx, ink);
    }
    EXPECT_EQ(countInk(*page), 0);
    // The last pixel on the screen must still be set; without this check a setPixel that ignored
    // all points would pass.
    console::setPixel(*page, wholeScreen, 639, 349, ink);
    EXPECT_EQ(page->at(639, 349), ink);
}

// 16 + 11 is 27, binary 11011. The low four bits are 1011, which is 11, so the extra bit must not
// reach the page.
TEST(Lines, ColourNumbersKeepTheirFourPlaneBits) {
    auto page = blankPage();
    console::drawLine(*page, wholeScreen, 0, 0, 9, 3, 16 + 11);
    EXPECT_EQ(page->at(0, 0), 11);
}

TEST(Lines, VisibleAreaIsTheClipCutToTheScreen) {
    const PixelBox area = console::visibleArea({-10, -20, 700, 400});
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    // Edges are inclusive, so the last visible column is the width less one.
    EXPECT_EQ(area.right, screenWidthPx - 1);
    EXPECT_EQ(area.bottom, screenHeightPx - 1);
    EXPECT_FALSE(console::isEmpty(area));
    // This clip starts at column 700, right of the last screen column, so nothing is left after
    // the cut.
    EXPECT_TRUE(console::isEmpty(console::visibleArea({700, 0, 800, 10})));
}

}  // namespace
