// SPDX-License-Identifier: MIT
#include "console/screen_line.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <memory>

#include "testkit/pages.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::ScreenLine;

struct StartCase {
    int row = 0;
    int col = 0;
    int shownRow = 0;  // where the line's first character shows
    int shownCol = 0;
};

// A start off the text grid is taken to the nearest cell on it; nothing is written off the page.
TEST(ScreenLine, StartsOffTheGridAtTheNearestCell) {
    const StartCase cases[] = {{0, 0, 1, 1},
                               {-5, 40, 1, 40},
                               {12, 81, 12, 80},
                               {INT_MIN, INT_MAX, 1, 80},
                               {INT_MAX, INT_MIN, 25, 1}};
    for (const StartCase& c : cases) {
        auto page = testkit::blankPage();
        {
            ScreenLine line(*page, c.row, c.col, 7);
            line.draw("Q");
        }
        EXPECT_EQ(testkit::readCell(*page, c.shownRow, c.shownCol), 'Q')
            << "start " << c.row << "," << c.col;
    }
}

// A cursor far past the line stays on the page, in its last cell, and leaves nothing behind.
TEST(ScreenLine, ACursorPastThePageStaysInItsLastCell) {
    auto page = testkit::blankPage();
    ScreenLine line(*page, 25, 1, 7);
    line.draw("x");
    for (const std::size_t index : {std::size_t{3000}, SIZE_MAX}) {
        line.showCursor(index, true);
        EXPECT_EQ(page->at(console::screenWidthPx - 1, console::screenHeightPx - 1), 7);
        line.hideCursor();
        EXPECT_EQ(page->at(console::screenWidthPx - 1, console::screenHeightPx - 1), 0);
    }
}

}  // namespace
