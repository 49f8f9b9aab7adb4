// SPDX-License-Identifier: MIT
#include "console/page.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "testkit/pages.hpp"

namespace {

using console::Page;
using console::PixelRect;
using testkit::blankPage;

// Checks the two page operations that bring one page up to date with another: finding the smallest
// rectangle that holds all differing pixels, and copying a rectangle between pages. Fixed cases
// pin down the rectangle's edges, and random changes then use both operations together, copying
// what was found and expecting equal pages. The last test gives the copy rectangles that reach off
// the page, up to the limits of int.
struct PointPx {
    int x = 0;
    int y = 0;
};

struct ChangeCase {
    std::string name;
    std::vector<PointPx> changed;
    // The order is x, y, width, height, and the sizes include both outer pixels: columns 5 to 600
    // are 596 wide.
    PixelRect expected;
};

class DifferingRect : public testing::TestWithParam<ChangeCase> {};

TEST_P(DifferingRect, IsTheSmallestRectangleAroundTheChangedPixels) {
    auto before = blankPage();
    auto after = blankPage();
    for (const PointPx& point : GetParam().changed) {
        // The value only has to differ from a blank page's pixels; the pages are equal everywhere
        // else.
        after->at(point.x, point.y) = 9;
    }
    EXPECT_EQ(console::differingRect(*before, *after), GetParam().expected);
}

// The outermost pixels lie on different rows on purpose. In SpreadOverRows the top comes from the
// first point, the left edge from the second, and the right and bottom edges from the third, so a
// search that stops at the first differing row or pixel would fail.
INSTANTIATE_TEST_SUITE_P(
    Changes, DifferingRect,
    testing::Values(ChangeCase{"TopLeftPixel", {{0, 0}}, {0, 0, 1, 1}},
                    ChangeCase{"BottomRightPixel", {{639, 349}}, {639, 349, 1, 1}},
                    ChangeCase{"TwoCorners", {{639, 0}, {0, 349}}, console::wholePage},
                    ChangeCase{"SpreadOverRows", {{300, 40}, {5, 41}, {600, 90}}, {5, 40, 596, 51}},
                    ChangeCase{"OneColumn", {{17, 3}, {17, 300}}, {17, 3, 1, 298}},
                    ChangeCase{"LastColumnOnALaterRow", {{10, 5}, {639, 6}}, {10, 5, 630, 2}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(DifferingRectOfEqualPages, IsNone) {
    auto page = blankPage();
    page->at(100, 100) = 4;
    // The second page is a separate copy, so the answer has to come from comparing pixels, not
    // addresses.
    EXPECT_EQ(console::differingRect(*page, Page(*page)), std::nullopt);
}

// Copying the differing rectangle from one page to another makes them equal, whatever changed.
TEST(DifferingRectOfRandomChanges, CopiedAcrossMakesThePagesEqual) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> xs(0, console::screenWidthPx - 1);
    std::uniform_int_distribution<int> ys(0, console::screenHeightPx - 1);
    std::uniform_int_distribution<int> counts(1, 6);
    auto shown = blankPage();
    auto drawn = blankPage();
    for (int trial = 0; trial < 200; ++trial) {
        for (int changes = counts(random); changes > 0; --changes) {
            // The colour runs from 1 to 15 and changes with each trial, so a pixel hit again in
            // the next trial still differs from what is shown.
            drawn->at(xs(random), ys(random)) = static_cast<std::uint8_t>(trial % 15 + 1);
        }
        const std::optional<PixelRect> changed = console::differingRect(*shown, *drawn);
        ASSERT_TRUE(changed.has_value()) << "trial " << trial;
        console::copyRect(*drawn, *shown, *changed);
        // Later trials count on both pages starting out equal, so the test stops at the first
        // mismatch.
        ASSERT_EQ(*shown, *drawn) << "trial " << trial;
    }
}

// A rectangle reaching off the page copies only its part on the page; one wholly off it, or
// without area, copies nothing.
TEST(CopyRect, LeavesOutWhatLiesOffThePage) {
    struct Case {
        PixelRect rect;
        PixelRect onPage;  // width 0: nothing
    };
    // In the first case columns -5 to 14 leave 0 to 14, which is 15 wide, and rows -3 to 6 leave
    // 7. In the last case x + width does not fit in an int, so clipping must not depend on that
    // plain sum.
    const Case cases[] = {
        {{-5, -3, 20, 10}, {0, 0, 15, 7}},
        {{630, 340, 50, 50}, {630, 340, 10, 10}},
        {{-10, 100, 700, 1}, {0, 100, 640, 1}},
        {{640, 0, 5, 5}, {0, 0, 0, 0}},
        {{0, 350, 5, 5}, {0, 0, 0, 0}},
        {{-20, -20, 10, 10}, {0, 0, 0, 0}},
        {{10, 10, -5, 5}, {0, 0, 0, 0}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 0, 0}},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 0, 0}},
    };
    Page from;
    from.pixels.fill(7);
    for (const Case& c : cases) {
        // A new page for each case keeps pixels copied by an earlier one from counting.
        Page to;
        console::copyRect(from, to, c.rect);
        for (int yPx = 0; yPx < console::screenHeightPx; ++yPx) {
            for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
                // The right and bottom limits are exclusive, so a width of 0 matches no pixel and
                // the whole page is expected to stay 0.
                const bool copied = xPx >= c.onPage.x && xPx < c.onPage.x + c.onPage.width &&
                                    yPx >= c.onPage.y && yPx < c.onPage.y + c.onPage.height;
                ASSERT_EQ(to.at(xPx, yPx), copied ? 7 : 0)
                    << "rect " << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                    << c.rect.height << ", pixel " << xPx << "," << yPx;
            }
        }
    }
}

}  // namespace
