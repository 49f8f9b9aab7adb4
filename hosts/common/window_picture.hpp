#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "console/page.hpp"
#include "console/palette.hpp"

namespace console {

// 32-bit pixels of a window, row by row; pitchBytes from the start of one row to the next.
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

// The page as a window shows it, scaled into the frame rectangle: each window pixel takes the
// page pixel under its centre, so each page pixel becomes a block of whole window pixels and the
// text stays crisp.  It keeps the page last shown, so that the window can be drawn again whole
// (after a resize) and a present redraws only the window pixels of the page pixels it changed.
class WindowPicture {
  public:
    explicit WindowPicture(const HardwarePixels& colours) : colours_(colours) {}

    // Takes the changed part of a presented page.
    void update(const Page& page, const Palette& palette, const PixelRect& changed);
    // Draws the window pixels over the changed page pixels and returns them (none when the
    // frame has no room); a window of a new size is drawn whole.
    PixelRect draw(const PixelRect& changed, const WindowPixels& window);
    // Draws the whole window: the frame, and black around it.
    PixelRect redraw(const WindowPixels& window);

  private:
    // Fits the column map to the window; true when the window's size changed.
    bool fitTo(const WindowPixels& window);
    PixelRect drawFrameArea(const PixelRect& changed, const WindowPixels& window) const;

    HardwarePixels colours_{};
    Page page_{};
    Palette palette_ = defaultPalette;
    bool pageShown_ = false;
    int windowWidth_ = -1;
    int windowHeight_ = -1;
    PixelRect frame_{};
    std::vector<int> pageColumn_;  // the page column under each frame column
};

}  // namespace console
