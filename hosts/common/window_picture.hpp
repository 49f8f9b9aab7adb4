// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "console/page.hpp"
#include "console/palette.hpp"
#include "hosts/common/pixel_scaling.hpp"

namespace hosts {

using console::defaultPalette;
using console::hardwareColourCount;
using console::Page;
using console::Palette;
using console::PixelRect;

// 32-bit pixels of a window, row by row; pitchBytes from the start of one row to the next.  For
// sharp scaling each of their four bytes is a channel of its own.
struct WindowPixels {
    void* pixels = nullptr;
    int pitchBytes = 0;
    int width = 0;
    int height = 0;
};

// The window shows the page on a 4:3 frame, as the 640 x 350 picture filled a 4:3 monitor, so
// a page pixel is taller than it is wide.
inline constexpr int frameWidthPx = 640;
inline constexpr int frameHeightPx = 480;

// The window pixel value of each of the 64 hardware colours, in the window's own pixel format.
using HardwarePixels = std::array<std::uint32_t, hardwareColourCount>;

// The largest 4:3 rectangle centred in a window of the given size: the page is shown with the
// proportions it had on a 4:3 monitor, as 640 x 480.
PixelRect frameRect(int windowWidth, int windowHeight);

// The page as the window shows it in a frame of a whole scale: frameWidthPx * scale by
// frameHeightPx * scale colour attributes, row-major, each the page pixel under its centre as in
// the window.  The pictures of the screenshot key and of Tidewell's --png are these.
struct FramePicture {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<std::uint8_t> attributes;
};
// scale is at least 1.
FramePicture framePicture(const Page& page, int scale);
// Row yPx of that picture, frameWidthPx * scale attributes, made on its own, so that a picture
// can be written row by row without the whole of it in memory.
void frameRow(const Page& page, int scale, int yPx, std::span<std::uint8_t> row);

// How one window pixel of a row, or of a column, takes the page: the page pixels on either side
// of its sample point and the weight of the second, out of 256 (0 for one page pixel alone).
struct PageSample {
    int first = 0;
    int second = 0;
    int weight = 0;
    bool operator==(const PageSample&) const = default;
};

// The samples of frameSize window pixels over pageSize page pixels.  Crisp: the page pixel under
// each window pixel's centre.  Sharp: the page is scaled up by the least whole number that makes
// it at least frameSize, each pixel a block, and that is sampled linearly at each window pixel's
// centre; so every page pixel covers the same share of the window, and only where the edge
// between two page pixels falls inside a window pixel are they mixed.
std::vector<PageSample> pageSamples(int frameSize, int pageSize, PixelScaling scaling);

// The page as a window shows it, scaled into the frame rectangle, sharply or crisply.  It keeps
// the page last shown, so that the window can be drawn again whole (after a resize) and a
// present redraws only the window pixels of the page pixels it changed.
class WindowPicture {
  public:
    WindowPicture(const HardwarePixels& colours, PixelScaling scaling)
        : colours_(colours), scaling_(scaling) {}

    // Takes the changed part of a presented page.
    void update(const Page& page, const Palette& palette, const PixelRect& changed);
    // Draws the window pixels over the changed page pixels and returns them (none when the
    // frame has no room); a window of a new size is drawn whole.
    PixelRect draw(const PixelRect& changed, const WindowPixels& window);
    // Draws the whole window: the frame, and black around it.
    PixelRect redraw(const WindowPixels& window);

  private:
    // Fits the samples to the window; true when the window's size changed.
    bool fitTo(const WindowPixels& window);
    PixelRect drawFrameArea(const PixelRect& changed, const WindowPixels& window);
    // Scales page rows [firstPageRow, endPageRow) across the frame columns [left, right) into
    // across_: the window's rows are then mixes of two of these, or copies of one.
    void scaleRowsAcross(int firstPageRow, int endPageRow, int left, int right);
    std::uint32_t* acrossRow(int pageRow);
    // The sample with each page row taken as the first of the rows alike that it belongs to.
    PageSample withRowsAlike(const PageSample& pageRows) const;

    HardwarePixels colours_{};
    PixelScaling scaling_ = PixelScaling::sharp;
    Page page_{};
    Palette palette_ = defaultPalette;
    bool pageShown_ = false;
    int windowWidth_ = -1;
    int windowHeight_ = -1;
    PixelRect frame_{};
    std::vector<PageSample> columns_;    // for each frame column
    std::vector<PageSample> rows_;       // for each frame row
    std::vector<int> mixedColumns_;      // the frame columns that mix two page pixels, in order
    std::vector<std::uint32_t> across_;  // each page row scaled to the frame's width
    // For each page row scaled, the first of the rows just above it and alike to it, whose
    // row in across_ stands for them all.
    std::array<int, console::screenHeightPx> firstAlike_{};
};

}  // namespace hosts
