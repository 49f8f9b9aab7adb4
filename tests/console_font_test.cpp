// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

#include "console/font.hpp"
#include "console/palette.hpp"
#include "console/text.hpp"
#include "testkit/golden.hpp"

namespace {

using console::cellHeightPx;
using console::glyph;

std::vector<int> inkRows(std::uint8_t code) {
    std::vector<int> rows;
    for (int y = 0; y < cellHeightPx; ++y) {
        if (glyph(code)[y] != 0) {
            rows.push_back(y);
        }
    }
    return rows;
}

// How many rows have ink in the pixel column (0 = leftmost).
int inkInColumn(std::uint8_t code, int xPx) {
    const auto rows = glyph(code);
    return static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [xPx](std::uint8_t row) { return (row & (0x80 >> xPx)) != 0; }));
}

bool isBlank(std::uint8_t code) {
    return inkRows(code).empty();
}

struct BlockGlyph {
    std::uint8_t code;
    std::uint8_t upperRows;  // rows 0-6
    std::uint8_t lowerRows;  // rows 7-13
};

TEST(ConsoleFont, BlockGraphicsFillTheirPartOfTheCell) {
    const BlockGlyph blocks[] = {
        {219, 0xFF, 0xFF},  // full block
        {220, 0x00, 0xFF},  // lower half
        {223, 0xFF, 0x00},  // upper half
        {221, 0xF0, 0xF0},  // left half
        {222, 0x0F, 0x0F},  // right half
    };
    for (const BlockGlyph& block : blocks) {
        for (int y = 0; y < cellHeightPx; ++y) {
            EXPECT_EQ(glyph(block.code)[y], y < 7 ? block.upperRows : block.lowerRows)
                << "code " << int{block.code} << " row " << y;
        }
    }
}

TEST(ConsoleFont, OnlyTheBlankCodesAreBlank) {
    for (int code = 0; code < 256; ++code) {
        const bool blank = code == 0 || code == ' ' || code == 255;
        EXPECT_EQ(isBlank(static_cast<std::uint8_t>(code)), blank) << "code " << code;
    }
}

TEST(ConsoleFont, TheUnderscoreSitsAtTheBottomOfTheCell) {
    // Overbars are drawn as underscores on the row above a numeral, so the underscore must lie
    // at the foot of its cell, right on top of the next row.
    const std::vector<int> rows = inkRows('_');
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), cellHeightPx - 3);
}

TEST(ConsoleFont, ArrowsPointTheirWay) {
    // The solid triangles: the broad side has ink in more rows (or columns) than the point.
    EXPECT_GT(inkInColumn(16, 0), inkInColumn(16, 7));  // right-pointing
    EXPECT_LT(inkInColumn(17, 0), inkInColumn(17, 7));  // left-pointing
    // Up and down arrows: the head is wider than the shaft at the far end.
    const std::vector<int> up = inkRows(24);
    const std::vector<int> down = inkRows(25);
    ASSERT_FALSE(up.empty());
    ASSERT_FALSE(down.empty());
    auto width = [](std::uint8_t code, int y) { return std::popcount(glyph(code)[y]); };
    EXPECT_GT(width(24, up.front() + 1), width(24, up.back()));
    EXPECT_GT(width(25, down.back() - 1), width(25, down.front()));
    // Right and left arrows: the head is taller than the shaft at the far end.
    EXPECT_GT(inkInColumn(26, 5), inkInColumn(26, 1));
    EXPECT_GT(inkInColumn(27, 2), inkInColumn(27, 6));
}

TEST(ConsoleFont, PrintableAsciiGlyphsAreAllDifferent) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int code = ' '; code <= '~'; ++code) {
        const auto rows = glyph(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.emplace(rows.begin(), rows.end()).second)
            << "'" << static_cast<char>(code) << "' looks like another character";
    }
}

TEST(ConsoleFont, EveryCodeShowsItsOwnCodePoint) {
    std::set<char32_t> codePoints(console::cp437ToUnicode.begin(), console::cp437ToUnicode.end());
    EXPECT_EQ(codePoints.size(), 256u);
    for (int code = ' '; code <= '~'; ++code) {
        EXPECT_EQ(console::cp437ToUnicode[code], static_cast<char32_t>(code));
    }
    struct Known {
        int code;
        char32_t codePoint;
    };
    const Known known[] = {
        {1, U'☺'},   {16, U'►'},  {17, U'◄'},  {24, U'↑'},  {25, U'↓'},  {26, U'→'},
        {27, U'←'},  {127, U'⌂'}, {128, U'Ç'}, {171, U'½'}, {172, U'¼'}, {196, U'─'},
        {219, U'█'}, {220, U'▄'}, {227, U'π'}, {248, U'°'}, {254, U'■'}, {255, U'\u00A0'},
    };
    for (const Known& k : known) {
        EXPECT_EQ(console::cp437ToUnicode[k.code], k.codePoint) << "code " << k.code;
    }
}

TEST(ConsoleFont, UnicodeToCp437InvertsTheTable) {
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(console::unicodeToCp437(console::cp437ToUnicode[code]), code);
    }
    EXPECT_EQ(console::unicodeToCp437(U'€'), 0);
    EXPECT_EQ(console::unicodeToCp437(U'\u4E00'), 0);
    EXPECT_EQ(console::unicodeToCp437(0x10FFFF), 0);
}

// A 16 x 16 sheet of all glyphs: the font is generated data, so any change to it shows here, and
// the picture is there to look at the font.
TEST(ConsoleFont, GlyphSheetMatchesTheGolden) {
    console::Page page;
    for (int code = 0; code < 256; ++code) {
        console::drawCharacterCell(page, code / 16 + 2, 2 * (code % 16) + 2,
                                   static_cast<std::uint8_t>(code), 15);
    }
    testkit::expectMatchesGolden(page, console::defaultPalette, "font_glyphs");
}

}  // namespace
