// SPDX-License-Identifier: MIT
#include "console/ellipse.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/lines_boxes.hpp"

namespace console {
namespace {

constexpr std::int64_t fixedOne = 256;
// The display's default aspect in 8.8 fixed point: its pixels are about 1.37 times as tall as
// wide.
constexpr std::int64_t defaultAspectFixed = 187;

int scaleRadius(int radius, std::int64_t fixedFactor) {
    return static_cast<int>(std::int64_t{radius} * fixedFactor / fixedOne);
}

// Rounds an aspect already scaled by 256 to its fixed-point value.  Rounding to the nearest,
// halves to even, is the default floating-point rounding mode.
std::int64_t toFixed(double scaledAspect) {
    return static_cast<std::int64_t>(std::nearbyint(scaledAspect));
}

// Walks the quadrant x >= 0, y >= 0 of the outline from (0, ry) to (rx, 0) by the midpoint rule
// and hands over each row's run of pixels as emitRun(y, firstX, lastX).  Where the outline is
// flatter than 45 degrees x always advances and the midpoint below decides whether y drops too;
// where it is steeper y always drops and the midpoint to the right decides about x.  Every step
// moves to one of the 8 neighbours, so the outline is 8-connected.
template <typename EmitRun>
void walkQuadrant(int rx, int ry, EmitRun emitRun) {
    const std::int64_t rx2 = std::int64_t{rx} * rx;
    const std::int64_t ry2 = std::int64_t{ry} * ry;
    // The ellipse equation at (X / 2, Y / 2), scaled by 4 to stay in integers.  Midpoints lie
    // inside the bounding box (X <= 2 rx, Y <= 2 ry), so with radii below 2^15 every term and
    // every partial sum stays within 2^62.
    auto residual = [rx2, ry2](std::int64_t xTwice, std::int64_t yTwice) {
        return (ry2 * xTwice * xTwice - 4 * rx2 * ry2) + rx2 * yTwice * yTwice;
    };
    int x = 0;
    int y = ry;
    int runStart = 0;
    while (x < rx || y > 0) {
        int nextX = x;
        int nextY = y;
        if (x == rx) {
            nextY = y - 1;
        } else if (y == 0) {
            nextX = x + 1;
        } else if (ry2 * x < rx2 * y) {
            nextX = x + 1;
            if (residual(2 * x + 2, 2 * y - 1) >= 0) {
                nextY = y - 1;
            }
        } else {
            nextY = y - 1;
            if (residual(2 * x + 1, 2 * y - 2) < 0) {
                nextX = x + 1;
            }
        }
        if (nextY != y) {
            emitRun(y, runStart, x);
            runStart = nextX;
        }
        x = nextX;
        y = nextY;
    }
    emitRun(y, runStart, x);
}

}  // namespace

EllipseRadii circleRadii(int radius, std::optional<double> aspect) {
    if (!aspect) {
        return {radius,
                static_cast<int>((std::int64_t{radius} * defaultAspectFixed + 128) / fixedOne)};
    }
    if (*aspect > 1) {
        return {scaleRadius(radius, toFixed(fixedOne / *aspect)), radius};
    }
    // A negative aspect gives a negative radius, which drawEllipse refuses; the clamp only keeps
    // the conversion to an integer defined.
    const double held = std::isnan(*aspect) ? 0.0 : std::max(*aspect, -1.0);
    return {radius, scaleRadius(radius, toFixed(held * fixedOne))};
}

bool drawEllipse(Page& page, const PixelBox& clip, int centreX, int centreY, EllipseRadii radii,
                 int colour) {
    const int rx = radii.horizontal;
    const int ry = radii.vertical;
    if (rx < 0 || ry < 0 || rx > maxEllipseRadius || ry > maxEllipseRadius) {
        return false;
    }
    const PixelBox area = visibleArea(clip);
    if (isEmpty(area) || std::int64_t{centreX} + rx < area.left ||
        std::int64_t{centreX} - rx > area.right || std::int64_t{centreY} + ry < area.top ||
        std::int64_t{centreY} - ry > area.bottom) {
        return true;
    }
    // From here the centre lies within maxEllipseRadius of the screen, so no sum overflows.
    walkQuadrant(rx, ry, [&](int y, int firstX, int lastX) {
        for (const int row : {centreY - y, centreY + y}) {
            drawLine(page, clip, centreX + firstX, row, centreX + lastX, row, colour);
            drawLine(page, clip, centreX - lastX, row, centreX - firstX, row, colour);
        }
    });
    return true;
}

}  // namespace console
