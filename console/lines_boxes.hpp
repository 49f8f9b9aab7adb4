#pragma once

#include "console/page.hpp"

namespace console {

// Solid lines and boxes; both end points and both corners are included.  Everything outside
// the clip rectangle is left alone, whatever the coordinates.
void drawLine(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, int colour);
void drawBox(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, int colour);
void fillBox(Page& page, const ClipRect& clip, int x1, int y1, int x2, int y2, int colour);
void setPixel(Page& page, const ClipRect& clip, int x, int y, int colour);

}  // namespace console
