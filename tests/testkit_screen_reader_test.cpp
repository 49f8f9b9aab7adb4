// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "console/font.hpp"
#include "console/page.hpp"
#include "console/text.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using testkit::cellColour;
using testkit::readCell;

// Compares the ink row by row, since different codes may have the same glyph.
bool sameGlyph(std::uint8_t a, std::uint8_t b) {
    const auto first = console::glyph(a);
    const auto second = console::glyph(b);
    return std::equal(first.begin(), first.end(), second.begin());
}

TEST(ScreenReader, ReadsBackEveryCharacterDrawnInACell) {
    console::Page page;
    for (int code = 0; code < 256; ++code) {
        // Gives each code a cell of its own, 80 to a row: code 255 lands in row 4, column 16.
        const int row = code / 80 + 1;
        const int col = code % 80 + 1;
        // Runs through 1 to 15 and leaves out 0, in which the ink could not be told from the
        // background.
        const int colour = code % 15 + 1;
        console::drawCharacterCell(page, row, col, static_cast<std::uint8_t>(code), colour);
        const std::optional<std::uint8_t> read = readCell(page, row, col);
        // Has to stop the test on failure, because the next checks read the value.
        ASSERT_TRUE(read.has_value()) << "code " << code;
        // A glyph shared by several codes reads as one of them, printable ASCII first.
        EXPECT_TRUE(sameGlyph(*read, static_cast<std::uint8_t>(code))) << "code " << code;
        // Printable characters must come back exactly, which also shows that no two of them share
        // a glyph.
        if (code >= ' ' && code <= '~') {
            EXPECT_EQ(*read, code);
        }
        // These three glyphs have no ink, so the colour they were drawn in leaves no trace and the
        // cell reports 0.
        const bool blank = code == 0 || code == ' ' || code == 255;
        EXPECT_EQ(cellColour(page, row, col), blank ? 0 : colour) << "code " << code;
    }
}

TEST(ScreenReader, BlankCellsReadAsBlanks) {
    const console::Page page;
    EXPECT_EQ(readCell(page, 1, 1), ' ');
    // The last cell of the screen, to check the far end of the valid range.
    EXPECT_EQ(readCell(page, 25, 80), ' ');
    for (const int code : {0, 255}) {
        console::Page drawn;
        console::drawCharacterCell(drawn, 3, 3, static_cast<std::uint8_t>(code), 7);
        EXPECT_EQ(readCell(drawn, 3, 3), ' ') << "code " << code;
    }
}

TEST(ScreenReader, AStrayPixelMakesACellUnreadable) {
    console::Page page;
    console::drawCharacterCell(page, 2, 2, 'A', 14);
    // Cell (2, 2) begins at pixel (8, 14). The dot has the letter's own colour, so only the shape
    // is wrong: the cell is unreadable, yet cellColour still gives 14.
    page.at(8 + 7, 14 + 13) = 14;  // bottom right corner of the cell, where 'A' has no ink
    EXPECT_EQ(readCell(page, 2, 2), std::nullopt);
    EXPECT_EQ(cellColour(page, 2, 2), 14);

    console::Page dot;
    // One colour again, but a lone dot in the top left corner is no glyph's shape.
    dot.at(0, 0) = 3;
    EXPECT_EQ(readCell(dot, 1, 1), std::nullopt);
}

TEST(ScreenReader, MixedColoursMakeACellUnreadable) {
    console::Page page;
    console::drawCharacterCell(page, 4, 4, 'H', 14);
    // Columns count from 1, so cell (4, 4) has three cells to its left and three above it: it
    // begins at pixel (24, 42).
    const int leftPx = 3 * console::cellWidthPx;
    const int topPx = 3 * console::cellHeightPx;
    for (int y = 0; y < console::cellHeightPx; ++y) {
        for (int x = 0; x < console::cellWidthPx; ++x) {
            if (page.at(leftPx + x, topPx + y) != 0) {
                page.at(leftPx + x, topPx + y) = 2;  // recolour the first ink pixel only
                EXPECT_EQ(readCell(page, 4, 4), std::nullopt);
                EXPECT_EQ(cellColour(page, 4, 4), -1);
                // Leaves after the first ink pixel, so the rest of the letter keeps colour 14 and
                // the cell holds two colours. The FAIL below is reached only if no ink was found.
                return;
            }
        }
    }
    FAIL() << "'H' has no ink";
}

TEST(ScreenReader, ReadsRowsWithUnreadableCellsAsQuestionMarks) {
    console::Page page;
    const std::string text = "Moon Day";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The eight characters fill columns 3 to 10, so reading columns 1 to 12 shows two blanks
        // on either side.
        console::drawCharacterCell(page, 5, static_cast<int>(i) + 3,
                                   static_cast<std::uint8_t>(text[i]), 11);
    }
    // The top right pixel of cell (5, 3), at (23, 56). Its colour 4 beside the letter's 11 makes
    // the cell mixed, which reads as '?'.
    page.at(2 * console::cellWidthPx + 7, 4 * console::cellHeightPx) = 4;  // a stray dot on 'M'
    EXPECT_EQ(testkit::readRow(page, 5, 1, 12), "  ?oon Day  ");
    EXPECT_EQ(testkit::readRowTrimmed(page, 5), "  ?oon Day");
    // The default columns cover the whole row, and a blank cell counts as one character.
    EXPECT_EQ(testkit::readRow(page, 5).size(), 80u);
    // Nothing was drawn in row 6, so trimming has to remove all 80 blanks.
    EXPECT_EQ(testkit::readRowTrimmed(page, 6), "");
}

}  // namespace
