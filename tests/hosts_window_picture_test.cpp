// SPDX-License-Identifier: MIT
#include "hosts/common/window_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "testkit/pages.hpp"

namespace {

using console::Page;
using console::PixelRect;
using testkit::blankPage;

// Each hardware colour shows as its own number plus one, so black (0) stays apart from colour 0.
hosts::HardwarePixels numberedColours() {
    hosts::HardwarePixels colours{};
    for (int colour = 0; colour < console::hardwareColourCount; ++colour) {
        colours[colour] = static_cast<std::uint32_t>(colour + 1);
    }
    return colours;
}

// Window pixels in memory, with a pitch wider than a row, as window surfaces may have.
struct Window {
    static constexpr int spareColumns = 3;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Window(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w + spareColumns) * h, 0xDEAD) {}
    hosts::WindowPixels view() {
        return {pixels.data(), static_cast<int>((width + spareColumns) * sizeof(std::uint32_t)),
                width, height};
    }
    std::uint32_t at(int x, int y) const { return pixels[y * (width + spareColumns) + x]; }
    bool sameAs(const Window& other) const {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) != other.at(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }
};

std::unique_ptr<Page> randomPage(std::mt19937& random) {
    auto page = blankPage();
    std::uniform_int_distribution<int> colour(0, 15);
    for (std::uint8_t& pixel : page->pixels) {
        pixel = static_cast<std::uint8_t>(colour(random));
    }
    return page;
}

std::uint32_t shownAs(const Page& page, int x, int y) {
    return console::defaultPalette[page.at(x, y)] + 1U;
}

struct FrameCase {
    int windowWidth;
    int windowHeight;
    PixelRect frame;
};

class FrameRect : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameRect, IsTheLargestCentredFourToThreeRectangle) {
    EXPECT_EQ(hosts::frameRect(GetParam().windowWidth, GetParam().windowHeight), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Windows, FrameRect,
                         testing::Values(FrameCase{640, 480, {0, 0, 640, 480}},
                                         FrameCase{1280, 960, {0, 0, 1280, 960}},
                                         FrameCase{1920, 1080, {240, 0, 1440, 1080}},
                                         FrameCase{1280, 1200, {0, 120, 1280, 960}},
                                         FrameCase{901, 500, {117, 0, 666, 500}}),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             return std::to_string(info.param.windowWidth) + "x" +
                                    std::to_string(info.param.windowHeight);
                         });

// At twice 640 x 480 each page column becomes two window columns, and each page row two or three
// window rows, in order and with none left out.
TEST(WindowPicture, AtTwiceTheSizeEachPagePixelIsABlock) {
    std::mt19937 random(3);
    const auto page = randomPage(random);
    Window window(1280, 960);
    hosts::WindowPicture picture(numberedColours(), hosts::PixelScaling::crisp);
    picture.update(*page, console::defaultPalette, console::wholePage);
    EXPECT_EQ(picture.draw(console::wholePage, window.view()), (PixelRect{0, 0, 1280, 960}));
    int pageRow = 0;
    int rowsOfThisPageRow = 0;
    for (int y = 0; y < 960; ++y) {
        auto showsPageRow = [&](int row) {
            for (int x = 0; x < 1280; ++x) {
                if (window.at(x, y) != shownAs(*page, x / 2, row)) {
                    return false;
                }
            }
            return true;
        };
        if (!showsPageRow(pageRow)) {
            ASSERT_TRUE(rowsOfThisPageRow == 2 || rowsOfThisPageRow == 3) << "window row " << y;
            ++pageRow;
            rowsOfThisPageRow = 0;
            ASSERT_TRUE(showsPageRow(pageRow)) << "window row " << y;
        }
        ++rowsOfThisPageRow;
    }
    EXPECT_EQ(pageRow, console::screenHeightPx - 1);
}

// Whatever the window's size, the page fills the frame corner to corner and the rest is black.
TEST(WindowPicture, FillsTheFrameAndBlacksTheRest) {
    std::mt19937 random(4);
    const auto page = randomPage(random);
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{700, 900}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Window window(width, height);
        hosts::WindowPicture picture(numberedColours(), hosts::PixelScaling::crisp);
        picture.update(*page, console::defaultPalette, console::wholePage);
        EXPECT_EQ(picture.redraw(window.view()), (PixelRect{0, 0, width, height}));
        const PixelRect frame = hosts::frameRect(width, height);
        const int right = frame.x + frame.width - 1;
        const int bottom = frame.y + frame.height - 1;
        EXPECT_EQ(window.at(frame.x, frame.y), shownAs(*page, 0, 0));
        EXPECT_EQ(window.at(right, bottom), shownAs(*page, 639, 349));
        int black = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                black += window.at(x, y) == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(black, width * height - frame.width * frame.height);
    }
}

// Drawing only what each present changed leaves the window as drawing the final page whole;
// each present reports the window pixels it drew, and no pixel changes outside them.
class ChangedParts : public testing::TestWithParam<hosts::PixelScaling> {};

TEST_P(ChangedParts, AddUpToTheWholePicture) {
    std::mt19937 random(6);
    auto page = randomPage(random);
    for (const auto& [width, height] : {std::pair{1280, 960}, std::pair{1001, 777}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Window window(width, height);
        hosts::WindowPicture picture(numberedColours(), GetParam());
        picture.update(*page, console::defaultPalette, console::wholePage);
        picture.draw(console::wholePage, window.view());
        std::uniform_int_distribution<int> xs(0, console::screenWidthPx - 1);
        std::uniform_int_distribution<int> ys(0, console::screenHeightPx - 1);
        std::uniform_int_distribution<int> colour(0, 15);
        for (int change = 0; change < 50; ++change) {
            const int x = xs(random);
            const int y = ys(random);
            const PixelRect changed{x, y, std::min(1 + change * 3, console::screenWidthPx - x),
                                    std::min(1 + change, console::screenHeightPx - y)};
            for (int row = changed.y; row < changed.y + changed.height; ++row) {
                for (int col = changed.x; col < changed.x + changed.width; ++col) {
                    page->at(col, row) = static_cast<std::uint8_t>(colour(random));
                }
            }
            const Window before = window;
            picture.update(*page, console::defaultPalette, changed);
            const PixelRect drawn = picture.draw(changed, window.view());
            for (int wy = 0; wy < height; ++wy) {
                for (int wx = 0; wx < width; ++wx) {
                    const bool inDrawn = wx >= drawn.x && wx < drawn.x + drawn.width &&
                                         wy >= drawn.y && wy < drawn.y + drawn.height;
                    ASSERT_TRUE(inDrawn || window.at(wx, wy) == before.at(wx, wy))
                        << "change " << change << " at " << wx << "," << wy;
                }
            }
        }
        Window whole(width, height);
        hosts::WindowPicture fresh(numberedColours(), GetParam());
        fresh.update(*page, console::defaultPalette, console::wholePage);
        fresh.redraw(whole.view());
        EXPECT_TRUE(window.sameAs(whole));
    }
}

INSTANTIATE_TEST_SUITE_P(Scalings, ChangedParts,
                         testing::Values(hosts::PixelScaling::sharp, hosts::PixelScaling::crisp),
                         [](const testing::TestParamInfo<hosts::PixelScaling>& info) {
                             return info.param == hosts::PixelScaling::sharp ? "Sharp" : "Crisp";
                         });

// How much of the frame each page pixel covers: a mixed window pixel counts for each of its
// two page pixels by its weight.
std::vector<double> coveredWidths(int frameSize, int pageSize, hosts::PixelScaling scaling) {
    std::vector<double> widths(pageSize, 0.0);
    for (const hosts::PageSample& sample : hosts::pageSamples(frameSize, pageSize, scaling)) {
        widths[sample.first] += (256 - sample.weight) / 256.0;
        widths[sample.second] += sample.weight / 256.0;
    }
    return widths;
}

// Sharp pixels all cover the frame's share of a page pixel to within half a window pixel, at
// whole and uneven scales across and down; crisp ones are whole window pixels, one apart.
TEST(PageSamples, SharpPixelsHaveOneSizeCrispOnesTwo) {
    struct Case {
        int frameSize;
        int pageSize;
    };
    const Case cases[] = {{800, 640}, {1117, 640}, {1440, 640}, {1280, 640},
                          {600, 350}, {960, 350},  {1080, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameSize) + " over " + std::to_string(c.pageSize));
        const double even = static_cast<double>(c.frameSize) / c.pageSize;
        for (const double width :
             coveredWidths(c.frameSize, c.pageSize, hosts::PixelScaling::sharp)) {
            ASSERT_NEAR(width, even, 0.5);
        }
        const std::vector<double> crisp =
            coveredWidths(c.frameSize, c.pageSize, hosts::PixelScaling::crisp);
        const auto [narrowest, widest] = std::minmax_element(crisp.begin(), crisp.end());
        EXPECT_EQ(*narrowest, std::floor(even));
        EXPECT_EQ(*widest, std::ceil(even));
    }
}

// At a whole scale sharp pixels are blocks as crisp ones: nothing is mixed.
TEST(PageSamples, AtAWholeScaleSharpIsCrisp) {
    for (const int frameSize : {640, 1280, 1920}) {
        EXPECT_EQ(hosts::pageSamples(frameSize, 640, hosts::PixelScaling::sharp),
                  hosts::pageSamples(frameSize, 640, hosts::PixelScaling::crisp));
    }
}

// Only the window pixel where two page pixels meet mixes them: each edge between two page pixels
// is mixed in one window pixel at most, so it stays sharp to one window pixel.
TEST(PageSamples, SharpPixelsMixEachEdgeInOneWindowPixelAtMost) {
    for (const int frameSize : {700, 800, 1117, 1440, 2000}) {
        std::vector<int> mixesOfEdge(640, 0);
        for (const hosts::PageSample& sample :
             hosts::pageSamples(frameSize, 640, hosts::PixelScaling::sharp)) {
            if (sample.weight != 0) {
                ASSERT_EQ(sample.second, sample.first + 1);
                ASSERT_EQ(++mixesOfEdge[sample.first], 1) << frameSize;
            }
        }
    }
}

// A mixed window pixel mixes each byte alike: white columns between black ones give greys.
TEST(WindowPicture, SharpPixelsMixEveryChannelAlike) {
    auto page = blankPage();
    for (int y = 0; y < console::screenHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; x += 2) {
            page->at(x, y) = 15;
        }
    }
    hosts::HardwarePixels colours{};
    colours[console::defaultPalette[15]] = 0xFFFFFFFFU;
    const int width = 1117;
    const int height = 838;
    Window window(width, height);
    hosts::WindowPicture picture(colours, hosts::PixelScaling::sharp);
    picture.update(*page, console::defaultPalette, console::wholePage);
    picture.redraw(window.view());
    const PixelRect frame = hosts::frameRect(width, height);
    int greys = 0;
    for (int x = frame.x; x < frame.x + frame.width; ++x) {
        const std::uint32_t pixel = window.at(x, frame.y + frame.height / 2);
        ASSERT_EQ(pixel, (pixel & 0xFFU) * 0x01010101U) << x;
        greys += pixel != 0 && pixel != 0xFFFFFFFFU ? 1 : 0;
    }
    EXPECT_GT(greys, 0);
}

// Each byte of two pixels mixed on its own, the second taking weight out of 256.
std::uint32_t mixedByBytes(std::uint32_t first, std::uint32_t second, int weight) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t a = (first >> shift) & 0xFFU;
        const std::uint32_t b = (second >> shift) & 0xFFU;
        mixed |= ((a * (256 - weight) + b * weight) >> 8) << shift;
    }
    return mixed;
}

// Every window pixel is its column's mix of two page pixels in each of its row's two page rows,
// then those two mixed by the row's weight: so on a page of bands of alike rows between rows of
// random pixels, at whole and uneven sizes, and with colours that fill all four bytes.
TEST(WindowPicture, SharpPixelsAreTheirSamplesMixedAcrossThenDown) {
    std::mt19937 random(12);
    auto page = randomPage(random);
    for (int y = 40; y < 300; y += 37) {
        for (int band = y; band < y + 20; ++band) {
            std::copy_n(&page->pixels[static_cast<std::size_t>(y) * console::screenWidthPx],
                        console::screenWidthPx,
                        &page->pixels[static_cast<std::size_t>(band) * console::screenWidthPx]);
        }
    }
    hosts::HardwarePixels colours{};
    std::uniform_int_distribution<std::uint32_t> anyPixel;
    for (std::uint32_t& colour : colours) {
        colour = anyPixel(random);
    }
    for (const auto& [width, height] :
         {std::pair{1280, 960}, std::pair{1001, 777}, std::pair{1117, 838}, std::pair{700, 400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Window window(width, height);
        hosts::WindowPicture picture(colours, hosts::PixelScaling::sharp);
        picture.update(*page, console::defaultPalette, console::wholePage);
        picture.draw(console::wholePage, window.view());
        const PixelRect frame = hosts::frameRect(width, height);
        const auto columns =
            hosts::pageSamples(frame.width, console::screenWidthPx, hosts::PixelScaling::sharp);
        const auto rows =
            hosts::pageSamples(frame.height, console::screenHeightPx, hosts::PixelScaling::sharp);
        const auto across = [&](int pageRow, const hosts::PageSample& column) {
            return mixedByBytes(colours[console::defaultPalette[page->at(column.first, pageRow)]],
                                colours[console::defaultPalette[page->at(column.second, pageRow)]],
                                column.weight);
        };
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const std::uint32_t expected =
                    mixedByBytes(across(rows[y].first, columns[x]),
                                 across(rows[y].second, columns[x]), rows[y].weight);
                ASSERT_EQ(window.at(frame.x + x, frame.y + y), expected) << x << "," << y;
            }
        }
    }
}

// A palette change shows in every pixel of the colours it remaps.
TEST(WindowPicture, ShowsThePaletteOfTheLatestPresent) {
    auto page = blankPage();
    page->at(0, 0) = 1;
    Window window(640, 480);
    hosts::WindowPicture picture(numberedColours(), hosts::PixelScaling::crisp);
    console::Palette palette = console::defaultPalette;
    palette[1] = 63;
    picture.update(*page, palette, console::wholePage);
    picture.draw(console::wholePage, window.view());
    EXPECT_EQ(window.at(0, 0), 64U);
    EXPECT_EQ(window.at(1, 1), 1U);
}

// A window that changed its size is drawn whole at the next present, however little changed.
TEST(WindowPicture, AResizedWindowIsDrawnWhole) {
    std::mt19937 random(8);
    const auto page = randomPage(random);
    hosts::WindowPicture picture(numberedColours(), hosts::PixelScaling::crisp);
    Window small(640, 480);
    picture.update(*page, console::defaultPalette, console::wholePage);
    picture.draw(console::wholePage, small.view());
    Window large(1600, 1000);
    picture.update(*page, console::defaultPalette, PixelRect{5, 5, 1, 1});
    EXPECT_EQ(picture.draw(PixelRect{5, 5, 1, 1}, large.view()), (PixelRect{0, 0, 1600, 1000}));
    EXPECT_EQ(std::count(large.pixels.begin(), large.pixels.end(), 0xDEADU),
              1000 * Window::spareColumns);
}

}  // namespace

namespace {

// The screenshot key's and --png's picture is the window's: at each whole scale it holds the
// attribute of every pixel the window shows in a frame of that size.
class FramePictureAtScale : public testing::TestWithParam<int> {};

TEST_P(FramePictureAtScale, IsWhatAWindowOfThatSizeShows) {
    const int scale = GetParam();
    std::mt19937 random(static_cast<unsigned>(scale));
    const std::unique_ptr<Page> page = randomPage(random);
    hosts::WindowPicture shown(numberedColours(), hosts::PixelScaling::crisp);
    shown.update(*page, console::defaultPalette, console::wholePage);
    Window window(640 * scale, 480 * scale);
    shown.redraw(window.view());

    const hosts::FramePicture picture = hosts::framePicture(*page, scale);
    ASSERT_EQ(picture.widthPx, window.width);
    ASSERT_EQ(picture.heightPx, window.height);
    ASSERT_EQ(picture.attributes.size(), static_cast<std::size_t>(window.width) * window.height);
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const std::uint8_t attribute = picture.attributes[y * picture.widthPx + x];
            ASSERT_EQ(console::defaultPalette[attribute] + 1U, window.at(x, y)) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FramePictureAtScale, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "scale" + std::to_string(info.param);
                         });

}  // namespace
