// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "console/page.hpp"
#include "console/text.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::cellHeightPx;
using console::cellWidthPx;
using console::Page;

// A page where every pixel's colour depends on its position, so a misplaced pixel shows.
Page patternPage() {
    Page page;
    for (int y = 0; y < console::screenHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; ++x) {
            // A shift by one text cell changes the colour: 8 pixels across add 56, which is 8
            // modulo 16, and 14 pixels down add 42, which is 10 modulo 16.
            page.at(x, y) = static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
        }
    }
    return page;
}

// Whether every pixel outside the text cell at (row, col) is the same on both pages.
bool sameOutsideCell(const Page& page, const Page& other, int row, int col) {
    for (int y = 0; y < console::screenHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; ++x) {
            // Rows and columns count from 1 but pixels from 0, hence the - 1: x 8 to 15 divides to
            // 1 and belongs to column 2.
            const bool inCell = x / cellWidthPx == col - 1 && y / cellHeightPx == row - 1;
            if (!inCell && page.at(x, y) != other.at(x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST(DrawCharacterCell, ReplacesTheWholeCellAndNothingElse) {
    // Over a drawing, every code leaves only its glyph's ink in the cell.
    const Page before = patternPage();
    // The codes are spread over the grid so that every row and every column is drawn in at least
    // once. Code 219, for example, lands on row 20, column 14.
    for (int code = 0; code < 256; ++code) {
        const int row = code % 25 + 1;
        const int col = (code * 7) % 80 + 1;
        // A fresh copy for each code keeps the earlier glyphs from showing up as changes outside
        // the cell.
        Page page = before;
        console::drawCharacterCell(page, row, col, static_cast<std::uint8_t>(code), 9);
        ASSERT_TRUE(testkit::cellShowsGlyph(page, row, col, static_cast<std::uint8_t>(code), 9))
            << "code " << code;
        ASSERT_TRUE(sameOutsideCell(page, before, row, col)) << "code " << code;
    }
}

TEST(DrawCharacterCell, ReachesTheCornerCells) {
    Page page;
    // Code 219 is the full block, so every pixel of its cell takes the colour and single corner
    // pixels are enough to check. The last cell, row 25 and column 80, starts at x 632, y 336 and
    // ends at 639, 349.
    console::drawCharacterCell(page, 1, 1, 219, 5);
    console::drawCharacterCell(page, 25, 80, 219, 6);
    EXPECT_EQ(page.at(0, 0), 5);
    EXPECT_EQ(page.at(7, 13), 5);
    EXPECT_EQ(page.at(632, 336), 6);
    EXPECT_EQ(page.at(639, 349), 6);
    // The cells next to the two corners must stay empty, which would catch a block drawn too wide
    // or too high.
    EXPECT_EQ(testkit::cellColour(page, 1, 2), 0);
    EXPECT_EQ(testkit::cellColour(page, 24, 80), 0);
}

// As in every drawing, a colour number's bits above the four planes are dropped.
TEST(DrawCharacterCell, KeepsOnlyTheFourColourPlanes) {
    // Only the low four bits count: 20 and 0x1234 both draw in colour 4, and -1 draws in 15.
    // Console::setColour is stricter and refuses numbers outside 0 to 15.
    for (const int colour : {16, 20, 255, 0x1234, -1}) {
        Page page;
        console::drawCharacterCell(page, 1, 1, 219, colour);
        EXPECT_EQ(page.at(0, 0), colour & 15) << "colour " << colour;
    }
}

TEST(DrawCharacterCell, IgnoresPositionsOffTheGrid) {
    const Page before = patternPage();
    // The list has positions just past each edge of the 25 by 80 grid, then some far off it. The
    // call must return without touching a pixel.
    const int positions[][2] = {{0, 1}, {26, 1}, {1, 0}, {1, 81}, {-3, -3}, {100, 100}};
    for (const auto& position : positions) {
        Page page = before;
        console::drawCharacterCell(page, position[0], position[1], 219, 15);
        EXPECT_TRUE(page == before) << "row " << position[0] << " col " << position[1];
    }
}

TEST(ScrollUpOneRow, MovesEveryPixelUpOneTextRowAndBlanksTheBottom) {
    const Page before = patternPage();
    Page expected;
    // The loop stops 14 pixel lines short, at y 336, so the bottom text row of the expected page
    // keeps the 0 of a new page.
    for (int y = 0; y < console::screenHeightPx - cellHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; ++x) {
            expected.at(x, y) = before.at(x, y + cellHeightPx);
        }
    }
    Page page = before;
    console::scrollUpOneRow(page);
    EXPECT_TRUE(page == expected);
}

TEST(ScrollUpOneRow, TextStaysReadableOneRowHigher) {
    Page page;
    for (int row = 1; row <= console::textRows; ++row) {
        // Each row gets its own letter, 'A' on row 1 to 'Y' on row 25, so a row that moved too far
        // or not at all can be told apart.
        console::drawCharacterCell(page, row, 1, static_cast<std::uint8_t>('A' + row - 1), 7);
    }
    console::scrollUpOneRow(page);
    for (int row = 1; row < console::textRows; ++row) {
        // Row 1 must now show 'B', the letter that was on row 2, and so on down to 'Y' on row 24.
        EXPECT_EQ(testkit::readCell(page, row, 1), 'A' + row);
    }
    EXPECT_EQ(testkit::readRowTrimmed(page, 25), "");
}

}  // namespace
