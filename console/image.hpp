// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/page.hpp"

namespace console {

// How a placed image combines with the page, pixel by pixel on the colour numbers.
enum class PlaceMode {
    orBits = 0,        // page OR image
    andBits = 1,       // page AND image
    invertedCopy = 2,  // NOT image
    copy = 3,          // image
    exclusiveOr = 4,   // page XOR image; placing the same image twice restores the page
};

// Number of 16-bit words a capture of a width x height rectangle needs: two header words
// (width, height), then per pixel row the four bit planes (plane 0 = colour bit 0 first) of
// ceil(width / 8) bytes each, most significant bit leftmost, two bytes to a word, low byte first.
std::size_t imageWords(int widthPx, int heightPx);

// Both return false when the call is impossible (a corner off the screen, a buffer too small
// for the rectangle or for the size in its header); the console turns that into "Illegal
// function call".  Capture takes corners in any order, both included.  Place puts the image's
// top-left pixel at (x, y) and silently leaves out what falls outside the clip rectangle.
bool captureImage(const Page& page, int x1, int y1, int x2, int y2,
                  std::span<std::uint16_t> buffer);
bool placeImage(Page& page, const PixelBox& clip, int x, int y,
                std::span<const std::uint16_t> buffer, PlaceMode mode);

}  // namespace console
