// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "console/page.hpp"

namespace console {

// The part of a clip rectangle that lies on the screen.  It is empty (left > right or
// top > bottom) when the two do not meet; every primitive starts from it, so a clip rectangle
// reaching past the screen never lets a write out of the page.
PixelBox visibleArea(const PixelBox& clip);
bool isEmpty(const PixelBox& area);

// Colours are the four bit planes of a pixel; higher bits of a colour number are dropped.
inline std::uint8_t colourAttribute(int colour) {
    return static_cast<std::uint8_t>(colour & 15);
}

// Solid lines and boxes; both end points and both corners are included.  Everything outside
// the clip rectangle is left alone, whatever the coordinates: a line is clipped as a segment
// before it is stepped, so far-off end points cost nothing and its visible pixels are exactly
// those of the whole line.
void drawLine(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2, int colour);
void drawBox(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2, int colour);
void fillBox(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2, int colour);
void setPixel(Page& page, const PixelBox& clip, int x, int y, int colour);

}  // namespace console
