#pragma once

#include "console/page.hpp"

namespace console {

// Sets to fillColour every pixel 4-connected to the start through pixels that are not of the
// border colour, within the clip rectangle.  Iterative (a scanline stack): a fill can cover the
// whole screen.
void floodFill(Page& page, const ClipRect& clip, int x, int y, int fillColour, int borderColour);

}  // namespace console
