// SPDX-License-Identifier: MIT
#include "console/enlarged_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/page.hpp"
#include "console/text.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::drawEnlargedText;
using console::screenHeightPx;
using console::screenWidthPx;

// Checks text drawn at whole-number magnifications, mostly by comparing finished pages pixel by
// pixel. Tests usually call drawn, which fills page 0 with the backdrop colour, draws once and
// hands back the whole Screen; those that need a clip or other pages build a Screen themselves and
// set it up before drawing. Expected pictures come from drawing the same text in a simpler way,
// such as at scale 1 or wholly on the screen. The last tests leave pixels aside and ask
// console::textRow what the enlarged text reads as.
constexpr std::uint8_t backdrop = 9;
constexpr std::string_view title = "The Phases of the Moon";

// A console whose page 0 is filled with one colour that enlarged text never writes in these
// tests, so every changed pixel shows.
struct Screen {
    // The body runs after both members are built, so the console already has its pages. Only page
    // 0 is filled; a test that uses another page must fill that one itself.
    Screen() { page().pixels.fill(backdrop); }
    console::Page& page() { return console.page(0); }

    // Declared before the console, which is constructed from it and destroyed before it.
    hosts::HeadlessHost host;
    console::Console console{host};
};

// The Screen lives on the heap, so its address stays the same when the pointer is returned. In
// calls such as drawn(...)->page() the temporary lasts to the end of the full expression, long
// enough for the check around it.
std::unique_ptr<Screen> drawn(std::int16_t x, std::int16_t y, std::string_view text,
                              std::int16_t colour, std::int16_t scale) {
    auto screen = std::make_unique<Screen>();
    drawEnlargedText(screen->console, x, y, text, colour, scale);
    return screen;
}

// A drawing that wrote the backdrop colour itself would pass here, so callers draw with ink 4 on
// background 0.
bool unchanged(const console::Page& page) {
    for (const std::uint8_t pixel : page.pixels) {
        if (pixel != backdrop) {
            return false;
        }
    }
    return true;
}

// Page equality that names the first differing pixel instead of dumping both pages.
testing::AssertionResult samePixels(const console::Page& actual, const console::Page& expected) {
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            if (actual.at(xPx, yPx) != expected.at(xPx, yPx)) {
                // The braces turn the 8-bit pixel into an int, as a stream would print a
                // std::uint8_t as a character.
                return testing::AssertionFailure()
                       << "pixel " << xPx << "," << yPx << " is " << int{actual.at(xPx, yPx)}
                       << ", expected " << int{expected.at(xPx, yPx)};
            }
        }
    }
    return testing::AssertionSuccess();
}

// The title has 22 characters, each 8 x 14 font pixels. At scale 3 it is 22 * 8 * 3 = 528 pixels
// wide, so from x 30 it ends at 557, and 14 * 3 = 42 pixels high, so it ends at row 41.
TEST(EnlargedText, TitleCoversExactlyItsCells) {
    const auto screen = drawn(30, 0, title, 4, 3);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            const std::uint8_t pixel = screen->page().at(xPx, yPx);
            if (xPx >= 30 && xPx <= 557 && yPx <= 41) {
                // Inside the cells every pixel is ink or background. A backdrop pixel here would
                // mean that part of a cell was skipped.
                ASSERT_TRUE(pixel == 4 || pixel == 0) << xPx << "," << yPx;
            } else {
                ASSERT_EQ(pixel, backdrop) << xPx << "," << yPx;
            }
        }
    }
}

TEST(EnlargedText, ScaleOneIsTheFont) {
    const auto screen = drawn(0, 0, title, 4, 1);
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Row and column count from 1, so character i stands in column i + 1. The cast keeps a
        // character code above 127 from turning negative.
        EXPECT_TRUE(testkit::cellShowsGlyph(screen->page(), 1, static_cast<int>(i) + 1,
                                            static_cast<std::uint8_t>(title[i]), 4))
            << "character " << i;
    }
}

// Dividing the offset from the text's corner by the scale finds the font pixel behind each screen
// pixel: at scale 3, pixels 30 to 32 all come from small column 0. Right of the title both sides
// read backdrop, which also checks the width.
TEST(EnlargedText, EachFontPixelBecomesASquareBlock) {
    const auto small = drawn(0, 0, title, 4, 1);
    for (const int scale : {2, 3, 8}) {
        const auto large = drawn(30, 5, title, 4, static_cast<std::int16_t>(scale));
        // At scale 8 the rows run from 5 to 116, and the right edge of the screen cuts the title
        // off in its tenth character.
        for (int yPx = 5; yPx < std::min(screenHeightPx, 5 + 14 * scale); ++yPx) {
            for (int xPx = 30; xPx < screenWidthPx; ++xPx) {
                ASSERT_EQ(large->page().at(xPx, yPx),
                          small->page().at((xPx - 30) / scale, (yPx - 5) / scale))
                    << "scale " << scale << " at " << xPx << "," << yPx;
            }
        }
    }
}

TEST(EnlargedText, EmptyTextChangesNothing) {
    EXPECT_TRUE(unchanged(drawn(30, 0, "", 4, 3)->page()));
}

TEST(EnlargedText, ScaleIsNormalisedFromItsLowByte) {
    struct Case {
        std::int16_t scale = 0;
        std::int16_t drawsLike = 0;
    };
    // Only the low byte counts, and it is reduced to 1-8 by its remainder modulo 8, with 0
    // standing for 8. So 0x0103 has low byte 3 and draws at 3, while -1 has low byte 255 = 31 * 8
    // + 7 and draws at 7.
    const Case cases[] = {{0, 8}, {9, 1}, {16, 8}, {17, 1}, {0x0103, 3}, {-1, 7}, {255, 7}};
    for (const Case& c : cases) {
        EXPECT_TRUE(samePixels(drawn(10, 20, "Moon", 4, c.scale)->page(),
                               drawn(10, 20, "Moon", 4, c.drawsLike)->page()))
            << "scale " << c.scale;
    }
}

TEST(EnlargedText, ColourGivesInkAndBackground) {
    struct Case {
        std::int16_t colour = 0;
        std::uint8_t ink = 0;
        std::uint8_t background = 0;  // backdrop: left unchanged
    };
    // The low four bits of the low byte give the ink and those of the high byte the background:
    // 0x1214 gives ink 4 from 0x14 and background 2 from 0x12. A high byte of 0xFF, as in -1 and
    // 0xFF03, leaves the background pixels as they were.
    const Case cases[] = {
        {4, 4, 0},      {-1, 15, backdrop}, {0x0204, 4, 2},
        {0x1214, 4, 2}, {0x0E00, 0, 14},    {static_cast<std::int16_t>(0xFF03), 3, backdrop},
    };
    // This drawing sorts the pixels: 4 marks ink, 0 marks background and anything else lies
    // outside the text. That works because 4, 0 and the backdrop all differ.
    const auto reference = drawn(100, 100, title, 4, 2);
    for (const Case& c : cases) {
        const auto screen = drawn(100, 100, title, c.colour, 2);
        for (std::size_t i = 0; i < screen->page().pixels.size(); ++i) {
            const std::uint8_t expected = reference->page().pixels[i] == 4   ? c.ink
                                          : reference->page().pixels[i] == 0 ? c.background
                                                                             : backdrop;
            ASSERT_EQ(screen->page().pixels[i], expected)
                << "colour " << c.colour << " pixel " << i;
        }
    }
}

// Column 32 lies on the 8-pixel cell grid and column 31 does not, so a draw that rounded x to a
// cell would fail. The last column is left out because it has no right-hand neighbour to compare
// with.
TEST(EnlargedText, AnyPixelColumnIsExact) {
    const auto at31 = drawn(31, 40, title, 4, 2);
    const auto at32 = drawn(32, 40, title, 4, 2);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx + 1 < screenWidthPx; ++xPx) {
            ASSERT_EQ(at31->page().at(xPx, yPx), at32->page().at(xPx + 1, yPx))
                << xPx << "," << yPx;
        }
    }
}

TEST(EnlargedText, OnlyLengthModulo64CharactersAreDrawn) {
    const std::string letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789=+-*/()[]<>";
    ASSERT_GE(letters.size(), 70u);
    // A length of 64 leaves 0, so nothing is drawn; 70 leaves 6, so only the first six letters
    // are.
    EXPECT_TRUE(unchanged(drawn(0, 0, letters.substr(0, 64), 4, 1)->page()));
    EXPECT_TRUE(samePixels(drawn(0, 0, letters.substr(0, 70), 4, 1)->page(),
                           drawn(0, 0, letters.substr(0, 6), 4, 1)->page()));
    // 63 characters are drawn in full. The pixel looked at is the bottom right one of the last
    // cell, at x 8 * 62 + 7 = 503, which is ink or background but not backdrop.
    EXPECT_NE(drawn(0, 0, letters.substr(0, 63), 4, 1)->page().at(8 * 62 + 7, 13), backdrop);
}

TEST(EnlargedText, CodeZeroEndsTheText) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of 5, zero included. A plain literal converted to a
    // string_view would already end at the zero and test nothing.
    EXPECT_TRUE(samePixels(drawn(0, 0, "AB\0CD"sv, 4, 2)->page(), drawn(0, 0, "AB", 4, 2)->page()));
    EXPECT_TRUE(unchanged(drawn(0, 0, "\0CD"sv, 4, 2)->page()));
}

// Like all other drawing it goes to the active page, whichever page is shown.
TEST(EnlargedText, DrawsOnTheActivePage) {
    auto screen = std::make_unique<Screen>();
    screen->console.page(1).pixels.fill(backdrop);
    // Page 1 becomes the active page while page 0 stays visible.
    screen->console.setPages(1, 0);
    drawEnlargedText(screen->console, 30, 0, title, 4, 3);
    EXPECT_TRUE(unchanged(screen->page()));
    EXPECT_TRUE(samePixels(screen->console.page(1), drawn(30, 0, title, 4, 3)->page()));
}

TEST(EnlargedText, CellsPastTheEdgesAreClipped) {
    // Text placed partly off the screen shows the same pixels as whole text shifted there.
    struct Case {
        std::int16_t x = 0;
        std::int16_t y = 0;
    };
    // Each place cuts the 96 x 28 pixel text differently: ten columns left at the right edge, a
    // corner at the bottom right, a cut inside the first glyph, a cut at the top left, and a
    // single row at the bottom.
    const Case cases[] = {{630, 0}, {600, 340}, {-5, 0}, {-20, -9}, {300, 349}};
    const auto whole = drawn(100, 100, "ABCDEF", 4, 2);
    for (const Case& c : cases) {
        const auto clipped = drawn(c.x, c.y, "ABCDEF", 4, 2);
        for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
            for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
                // Maps a screen pixel back to the same spot of the whole text. With the text at
                // -20,-9, screen pixel 0,0 matches pixel 120,109 of the whole drawing.
                const int wholeX = xPx - c.x + 100;
                const int wholeY = yPx - c.y + 100;
                const std::uint8_t expected =
                    console::onScreen(wholeX, wholeY) ? whole->page().at(wholeX, wholeY) : backdrop;
                ASSERT_EQ(clipped->page().at(xPx, yPx), expected)
                    << "text at " << c.x << "," << c.y << ", pixel " << xPx << "," << yPx;
            }
        }
    }
}

// The clip rectangle holds for enlarged text as for every drawing: inside it the text is
// exactly as drawn without a clip, outside it nothing changes.
TEST(EnlargedText, LeavesEverythingOutsideTheClipAlone) {
    const auto whole = drawn(30, 0, title, 4, 3);
    auto clipped = std::make_unique<Screen>();
    clipped->console.setClip(100, 10, 300, 30);
    drawEnlargedText(clipped->console, 30, 0, title, 4, 3);
    // The expectation uses the box the console holds after setClip, not the numbers passed in.
    const console::PixelBox& clip = clipped->console.clip();
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            ASSERT_EQ(clipped->page().at(xPx, yPx),
                      clip.contains(xPx, yPx) ? whole->page().at(xPx, yPx) : backdrop)
                << xPx << "," << yPx;
        }
    }
}

// Every colour word names colours the console accepts, so no word can end the program or put
// a colour number outside 0-15 on the page.
TEST(EnlargedText, EveryColourWordDrawsInTheSixteenColours) {
    auto screen = std::make_unique<Screen>();
    // The counter is an int because an int16_t could not pass INT16_MAX, and the loop would have
    // no end.
    for (int word = INT16_MIN; word <= INT16_MAX; ++word) {
        drawEnlargedText(screen->console, 0, 0, "#", static_cast<std::int16_t>(word), 1);
        for (int yPx = 0; yPx < console::cellHeightPx; ++yPx) {
            for (int xPx = 0; xPx < console::cellWidthPx; ++xPx) {
                ASSERT_LT(screen->page().at(xPx, yPx), console::attributeCount)
                    << "colour word " << word;
            }
        }
    }
}

TEST(EnlargedText, TextWhollyOffTheScreenDrawsNothing) {
    const std::string longText(63, 'W');
    // 63 characters at scale 8 are 63 * 64 = 4032 pixels wide, so from x -4033 the text ends at
    // column -2. From 32767 its right end no longer fits in 16 bits, so a sum kept in that width
    // would wrap.
    const std::int16_t extremes[] = {-32768, -4033, 640, 32767};
    for (const std::int16_t x : extremes) {
        EXPECT_TRUE(unchanged(drawn(x, 0, longText, 4, 8)->page())) << "x " << x;
    }
    // Glyphs are 14 * 8 = 112 pixels high, so from y -113 they end at row -2; 350 is the first row
    // below the screen.
    for (const std::int16_t y :
         {std::int16_t{-32768}, std::int16_t{-113}, std::int16_t{350}, std::int16_t{32767}}) {
        EXPECT_TRUE(unchanged(drawn(0, y, longText, 4, 8)->page())) << "y " << y;
    }
}

}  // namespace

namespace {

// The text row that reads the enlarged text: blanks up to its column, then the text.
std::string readAt(int col, std::string_view text) {
    // The column counts from 1. A col of 0 would ask for a huge number of blanks, as -1 converts
    // to an unsigned size.
    return std::string(col - 1, ' ') + std::string(text);
}

}  // namespace

// Enlarged text reads as text in the row that holds the middle of its glyphs (row r covers pixel
// rows 14(r - 1) to 14r - 1), one cell a character from the column of the first glyph's middle
// (column c covers pixel columns 8(c - 1) to 8c - 1): Tidewell's four uses.
TEST(EnlargedText, ReadsAsTextInTheRowItCovers) {
    struct Case {
        std::string_view text;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t colour = 0;
        std::int16_t scale = 0;
        int row = 0;
        int col = 0;
    };
    // Row is (y + 7 * scale) / 14 + 1 and column is (x + 4 * scale) / 8 + 1, rounded down. The
    // second case gives 114 / 14 + 1 = 9 and 108 / 8 + 1 = 14.
    const Case cases[] = {
        {title, 30, 0, 4, 3, 2, 6},  // middle 21 px down, 42 px across
        {"The Moon Chart Will Show:", 100, 100, 9, 2, 9, 14},
        {"Julian Date =  2448966", 0, 336, 14, 1, 25, 1},  // in the grid's own cells
        {"12:00:00", 230, 320, 6, 2, 24, 30},              // rows 23 to 25, middle at 334
    };
    for (const Case& c : cases) {
        const auto screen = drawn(c.x, c.y, c.text, c.colour, c.scale);
        EXPECT_EQ(console::textRow(screen->page(), c.row), readAt(c.col, c.text)) << c.text;
        // Big glyphs cover more than one text row, yet the text must be read only once. The title
        // at scale 3 also covers row 1, which still reads as empty.
        EXPECT_EQ(console::textRow(screen->page(), c.row - 1), "") << c.text;
    }
}

TEST(EnlargedText, DrawnOverItDropsOutAndDrawnAgainItReadsAnew) {
    const auto screen = drawn(230, 320, "12:00:00", 6, 2);
    // A box over the first two glyphs, 16 x 28 pixels each.
    for (int yPx = 320; yPx < 348; ++yPx) {
        // Writes 32 neighbouring pixels of the row straight into the page, without a console
        // drawing call.
        std::fill_n(&screen->page().at(230, yPx), 32, backdrop);
    }
    // The remaining characters keep the cells counted from the first glyph: the third one stays in
    // column 30 + 2 = 32, although its own middle, at pixel 270, lies in column 34.
    EXPECT_EQ(console::textRow(screen->page(), 24), readAt(32, ":00:00"));
    drawEnlargedText(screen->console, 230, 320, "12:00:01", 6, 2);
    EXPECT_EQ(console::textRow(screen->page(), 24), readAt(30, "12:00:01"));
}

TEST(EnlargedText, ScrollingTakesItUpARow) {
    // The text's middle is at pixel row 114, in text row 9. Moving up 14 pixels puts it at 100, in
    // row 8.
    const auto screen = drawn(100, 100, "The Moon Chart Will Show:", 9, 2);
    console::scrollUpOneRow(screen->page());
    EXPECT_EQ(console::textRow(screen->page(), 8), readAt(14, "The Moon Chart Will Show:"));
    EXPECT_EQ(console::textRow(screen->page(), 9), "");
}
