#pragma once

#include <optional>

#include "console/page.hpp"

namespace console {

struct EllipseRadii {
    int horizontal = 0;
    int vertical = 0;
    bool operator==(const EllipseRadii&) const = default;
};

// The radii a circle call of radius r gets.  Without an aspect the display's pixels are taller
// than wide, so the vertical radius is (r * 187 + 128) / 256.  An aspect a <= 1 is held as the
// 8.8 fixed-point value round(a * 256); above 1 the roles of the two radii swap.
EllipseRadii circleRadii(int radius, std::optional<double> aspect);

// An 8-connected outline, so that a 4-connected flood fill cannot slip through it.
void drawEllipse(Page& page, const ClipRect& clip, int centreX, int centreY, EllipseRadii radii,
                 int colour);

}  // namespace console
