// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/image.hpp"
#include "console/page.hpp"
#include "testkit/pages.hpp"

namespace {

using console::Page;
using console::PixelBox;
using console::PlaceMode;
using console::screenHeightPx;
using console::screenWidthPx;
using testkit::blankPage;

// The clip for tests in which only the screen edges should limit the drawing.
const PixelBox wholeScreen = console::wholePageBox;

// The same seed gives the same page on each run, so a failure can be repeated. The remainder by 16
// keeps each pixel within the colours 0 to 15.
std::unique_ptr<Page> randomPage(unsigned seed) {
    auto page = blankPage();
    std::mt19937 random(seed);
    for (std::uint8_t& pixel : page->pixels) {
        pixel = static_cast<std::uint8_t>(random() % 16);
    }
    return page;
}

// Both corners are part of the image, hence the + 1: x from 88 to 112 is 25 columns. The absolute
// differences size the buffer correctly for corners in any order.
std::vector<std::uint16_t> capture(const Page& page, int x1, int y1, int x2, int y2) {
    std::vector<std::uint16_t> buffer(
        console::imageWords(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1));
    EXPECT_TRUE(console::captureImage(page, x1, y1, x2, y2, buffer));
    return buffer;
}

struct SizeCase {
    int widthPx = 0;
    int heightPx = 0;
    std::size_t words = 0;
};

class ImageWords : public ::testing::TestWithParam<SizeCase> {};

// A row takes widthPx / 8 bytes, rounded up, in each of four planes. For 25 by 21 that is 4 * 4 *
// 21 = 336 bytes, or 168 words, plus 2 for the header: 170. Four planes make the byte count even,
// so no half word is left over.
TEST_P(ImageWords, AreTwoHeaderWordsAndFourPlanesOfWholeBytesPerRow) {
    EXPECT_EQ(console::imageWords(GetParam().widthPx, GetParam().heightPx), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Image, ImageWords,
                         ::testing::Values(SizeCase{25, 21, 170},  // the moon icon
                                           SizeCase{1, 1, 4}, SizeCase{8, 1, 4}, SizeCase{9, 1, 6},
                                           SizeCase{10, 2, 10},
                                           SizeCase{640, 350, 2 + 350 * 4 * 80 / 2}),
                         [](const auto& info) {
                             // Gives names such as 25By21, so two cases of the same size would
                             // clash.
                             return std::to_string(info.param.widthPx) + "By" +
                                    std::to_string(info.param.heightPx);
                         });

// Colours 1, 2, 4 and 8 light one plane each; 15 lights all four, 5 planes 0 and 2.
TEST(Image, CaptureLaysOutRowsOfFourBitPlanesMostSignificantBitLeftmost) {
    auto page = blankPage();
    page->at(100, 50) = 1;
    page->at(101, 50) = 2;
    page->at(108, 50) = 4;
    page->at(109, 50) = 8;
    page->at(100, 51) = 15;
    page->at(109, 51) = 5;
    // Bytes, row 0: plane 0 80 00, plane 1 40 00, plane 2 00 80, plane 3 00 40;
    //        row 1: plane 0 80 40, plane 1 80 00, plane 2 80 40, plane 3 80 00.
    const std::vector<std::uint16_t> expected = {10,     2,      0x0080, 0x0040, 0x8000,
                                                 0x4000, 0x4080, 0x0080, 0x4080, 0x0080};
    // The first two words are the width and height. After them each word holds two bytes, the
    // first in its low half, so the bytes 80 00 read as 0x0080 and 80 40 as 0x4080. Ten columns
    // need two bytes per plane, and pixel 108, the ninth column, is the top bit of the second
    // byte.
    EXPECT_EQ(capture(*page, 100, 50, 109, 51), expected);
}

TEST(Image, CaptureTakesCornersInAnyOrderAndLeavesTheRestOfTheBufferAlone) {
    const auto page = randomPage(1);
    const std::vector<std::uint16_t> expected = capture(*page, 88, 90, 112, 110);
    for (const auto& [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{
             {112, 110, 88, 90}, {88, 110, 112, 90}, {112, 90, 88, 110}}) {
        // The buffer is much longer than the 170 words needed and is filled with a marker, so a
        // write past the end of the image would show.
        std::vector<std::uint16_t> buffer(801, 0xBEEF);
        ASSERT_TRUE(console::captureImage(*page, x1, y1, x2, y2, buffer));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
        EXPECT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(expected.size()),
                                buffer.end(), [](std::uint16_t word) { return word == 0xBEEF; }));
    }
    EXPECT_EQ(expected[0], 25);
    EXPECT_EQ(expected[1], 21);
}

TEST(Image, CaptureRefusesATooSmallBufferAndCornersOffTheScreen) {
    const auto page = randomPage(2);
    // One word short, and filled with 7 to show that a refused capture writes nothing, not even
    // the header.
    std::vector<std::uint16_t> small(console::imageWords(25, 21) - 1, 7);
    EXPECT_FALSE(console::captureImage(*page, 88, 90, 112, 110, small));
    EXPECT_TRUE(
        std::all_of(small.begin(), small.end(), [](std::uint16_t word) { return word == 7; }));
    std::vector<std::uint16_t> large(console::imageWords(640, 350));
    // The first four cases are one pixel off each edge in turn. With the last two, a width worked
    // out in int before the corners are checked could overflow.
    for (const auto& [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{{-1, 0, 10, 10},
                                                                        {0, -1, 10, 10},
                                                                        {0, 0, 640, 10},
                                                                        {0, 0, 10, 350},
                                                                        {INT_MIN, 0, 10, 10},
                                                                        {5, 5, INT_MAX, INT_MAX}}) {
        EXPECT_FALSE(console::captureImage(*page, x1, y1, x2, y2, large)) << x1 << " " << y1;
    }
    // The same buffer is accepted for the whole screen, so the refusals above came from the
    // corners and not from its size.
    EXPECT_TRUE(console::captureImage(*page, 639, 349, 0, 0, large));
}

TEST(Image, PlaceRefusesABufferShorterThanItsHeaderSays) {
    auto page = randomPage(3);
    const Page before = *page;
    // Dropping the last word leaves the header still promising 25 by 21. The calls below then pass
    // a header without its height, and no words at all; each must be refused with the page
    // untouched.
    std::vector<std::uint16_t> image = capture(*page, 0, 0, 24, 20);
    image.pop_back();
    EXPECT_FALSE(console::placeImage(*page, wholeScreen, 200, 200, image, PlaceMode::copy));
    EXPECT_FALSE(console::placeImage(*page, wholeScreen, 200, 200, std::vector<std::uint16_t>{25},
                                     PlaceMode::copy));
    EXPECT_FALSE(console::placeImage(*page, wholeScreen, 200, 200, {}, PlaceMode::copy));
    EXPECT_EQ(*page, before);
}

// States a mode's rule for a single pixel on plain colour numbers, so the expected page is worked
// out without using the bit planes.
struct ModeCase {
    PlaceMode mode;
    std::function<int(int pagePixel, int image)> result;
};

std::string modeName(PlaceMode mode) {
    switch (mode) {
        case PlaceMode::orBits:
            return "OrBits";
        case PlaceMode::andBits:
            return "AndBits";
        case PlaceMode::invertedCopy:
            return "InvertedCopy";
        case PlaceMode::copy:
            return "Copy";
        case PlaceMode::exclusiveOr:
            return "ExclusiveOr";
    }
    // Reached only for a value outside the enumerators. There is no default case, so a compiler
    // can warn when a new mode is not handled above.
    return "Unknown";
}

class PlaceModes : public ::testing::TestWithParam<ModeCase> {};

// Every pair of page and image colours meets once in the fixture: a 16 x 16 image of image
// colour = column, placed on a page region of page colour = row.
TEST_P(PlaceModes, CombineEveryPairOfColoursAsTheModeSays) {
    auto page = blankPage();
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            // The image source and the target region lie apart on the same page, so drawing one
            // does not disturb the other.
            page->at(300 + col, 10 + row) = static_cast<std::uint8_t>(col);
            page->at(40 + col, 200 + row) = static_cast<std::uint8_t>(row);
        }
    }
    const std::vector<std::uint16_t> image = capture(*page, 300, 10, 315, 25);
    // Copied once both regions are drawn. Comparing whole pages later also catches a change
    // outside the 16 x 16 target.
    Page expected = *page;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            // For page colour 12 and image colour 10, the results are 14 for or, 8 for and, 6 for
            // exclusive or, 10 for copy and 5 for inverted copy.
            expected.at(40 + col, 200 + row) =
                static_cast<std::uint8_t>(GetParam().result(row, col));
        }
    }
    ASSERT_TRUE(console::placeImage(*page, wholeScreen, 40, 200, image, GetParam().mode));
    EXPECT_EQ(*page, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Image, PlaceModes,
    ::testing::Values(ModeCase{PlaceMode::orBits, [](int p, int i) { return p | i; }},
                      ModeCase{PlaceMode::andBits, [](int p, int i) { return p & i; }},
                      ModeCase{PlaceMode::invertedCopy, [](int, int i) { return 15 - i; }},
                      ModeCase{PlaceMode::copy, [](int, int i) { return i; }},
                      ModeCase{PlaceMode::exclusiveOr, [](int p, int i) { return p ^ i; }}),
    [](const auto& info) { return modeName(info.param.mode); });

TEST(Image, CopyThenCaptureGivesBackTheSameWords) {
    const auto source = randomPage(4);
    // The widths fall on both sides of whole bytes: 8 fills one exactly, while 9, 17 and 25 each
    // need one more byte for a single pixel.
    for (const auto& [widthPx, heightPx] :
         std::vector<std::pair<int, int>>{{25, 21}, {1, 1}, {8, 3}, {9, 2}, {17, 5}, {640, 350}}) {
        const std::vector<std::uint16_t> image = capture(*source, 0, 0, widthPx - 1, heightPx - 1);
        // A different seed from the source, so pixels that were not overwritten would show up in
        // the second capture.
        auto target = randomPage(5);
        // The image sits flush in the bottom right corner; 25 by 21 lands at (615, 329) and ends
        // on the last pixel. One row or column more would be clipped and lost.
        const int x = screenWidthPx - widthPx;
        const int y = screenHeightPx - heightPx;
        ASSERT_TRUE(console::placeImage(*target, wholeScreen, x, y, image, PlaceMode::copy));
        EXPECT_EQ(capture(*target, x, y, x + widthPx - 1, y + heightPx - 1), image) << widthPx;
    }
}

// Also where the image hangs over the screen edges or the clip rectangle.
TEST(Image, PlacingTwiceByExclusiveOrRestoresThePage) {
    std::mt19937 random(6);
    // The ranges reach past the screen on every side, so some images hang over an edge or miss the
    // page completely; placing must still return true.
    std::uniform_int_distribution<int> xs(-40, screenWidthPx + 10);
    std::uniform_int_distribution<int> ys(-40, screenHeightPx + 10);
    const auto source = randomPage(7);
    for (int trial = 0; trial < 50; ++trial) {
        auto page = randomPage(100 + trial);
        const Page before = *page;
        // The width grows from 26 to 75 pixels. The height shrinks from 31 to 1 at trial 30 and
        // then grows again, as the first corner passes below the second.
        const std::vector<std::uint16_t> image = capture(*source, trial, trial, 25 + 2 * trial, 30);
        const PixelBox clip = trial % 2 == 0 ? wholeScreen : PixelBox{50, 40, 400, 300};
        const int x = xs(random);
        const int y = ys(random);
        ASSERT_TRUE(console::placeImage(*page, clip, x, y, image, PlaceMode::exclusiveOr));
        // Exclusive or with the same image twice cancels out, but only if both calls touch exactly
        // the same pixels, so the clip and the corner must not change in between.
        ASSERT_TRUE(console::placeImage(*page, clip, x, y, image, PlaceMode::exclusiveOr));
        ASSERT_EQ(*page, before) << "trial " << trial;
    }
}

TEST(Image, PlacingIsClippedSilentlyToTheClipAndTheScreen) {
    const auto source = randomPage(8);
    const std::vector<std::uint16_t> image = capture(*source, 0, 0, 24, 20);
    struct Placement {
        int x = 0;
        int y = 0;
        PixelBox clip;
    };
    // At (630, 340) only the first 10 columns and rows fit. At (-10, -5) the image shows from its
    // column 10 and row 5 on. The narrow clip lets through columns 10 to 15. The INT_MIN and
    // INT_MAX corners and the clip to the right of the screen leave the page blank, yet the call
    // succeeds.
    for (const Placement placement :
         {Placement{630, 340, wholeScreen}, Placement{-10, -5, wholeScreen},
          Placement{90, 90, PixelBox{100, 95, 105, 200}}, Placement{INT_MIN, INT_MAX, wholeScreen},
          Placement{INT_MAX, INT_MIN, wholeScreen}, Placement{10, 10, PixelBox{700, 0, 900, 10}}}) {
        auto page = blankPage();
        ASSERT_TRUE(console::placeImage(*page, placement.clip, placement.x, placement.y, image,
                                        PlaceMode::copy));
        for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
            for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
                const long col = long{xPx} - placement.x;
                const long row = long{yPx} - placement.y;
                // A pixel is covered when it lies both in the clip and in the 25 by 21 image. The
                // loops already keep it on the screen.
                const bool covered = placement.clip.contains(xPx, yPx) && col >= 0 && col < 25 &&
                                     row >= 0 && row < 21;
                // The image was captured from the source's top left corner, so its column and row
                // are also source coordinates. Uncovered pixels must keep the blank page's 0.
                ASSERT_EQ(page->at(xPx, yPx), covered ? source->at(col, row) : 0)
                    << xPx << ", " << yPx;
            }
        }
    }
}

}  // namespace
