// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "console/page.hpp"

namespace console {

struct EllipseRadii {
    int horizontal = 0;
    int vertical = 0;
    bool operator==(const EllipseRadii&) const = default;
};

// Radii are 16-bit quantities on this display; larger ones cannot be drawn.
inline constexpr int maxEllipseRadius = 32767;

// The radii a circle call of radius r gets.  Without an aspect the display's pixels are taller
// than wide, so the vertical radius is (r * 187 + 128) / 256.  An aspect a <= 1 is held as the
// 8.8 fixed-point value round(a * 256), halves to even, and scales the vertical radius; above 1
// the roles swap: the vertical radius is r and the horizontal one is scaled by round(256 / a).
EllipseRadii circleRadii(int radius, std::optional<double> aspect);

// An integer midpoint ellipse: an 8-connected closed outline, symmetric about its centre, so that
// a 4-connected flood fill cannot slip through it.  Radius 0 on both axes is one pixel; a
// vertical radius of 0 is a horizontal line.  Returns false, drawing nothing, when a radius is
// negative or above maxEllipseRadius (an impossible call).
bool drawEllipse(Page& page, const PixelBox& clip, int centreX, int centreY, EllipseRadii radii,
                 int colour);

}  // namespace console
