// SPDX-License-Identifier: MIT
#include "console/lines_boxes.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace console {
namespace {

// Coordinates are any ints, so a difference needs 33 bits and the clipping products of two
// differences up to 67 bits.
using Wide = __int128;

// One axis of a sloped line.  The end points are ordered so that the major axis always runs
// towards higher coordinates; the minor axis may run either way.
struct Axis {
    std::int64_t from = 0;
    std::int64_t length = 0;  // distance to the other end point, never negative
    int direction = 1;        // +1 or -1
    int low = 0;              // visible range on this axis, both ends included
    int high = 0;
    std::ptrdiff_t stridePx = 1;  // distance in the page between neighbours on this axis
};

std::ptrdiff_t pixelIndex(std::int64_t xPx, std::int64_t yPx) {
    return static_cast<std::ptrdiff_t>(yPx * screenWidthPx + xPx);
}

void drawHorizontalSpan(Page& page, const PixelBox& area, std::int64_t xa, std::int64_t xb,
                        std::int64_t yPx, std::uint8_t colour) {
    if (yPx < area.top || yPx > area.bottom) {
        return;
    }
    const std::int64_t first = std::max<std::int64_t>(std::min(xa, xb), area.left);
    const std::int64_t last = std::min<std::int64_t>(std::max(xa, xb), area.right);
    if (first <= last) {
        std::fill_n(page.pixels.begin() + pixelIndex(first, yPx), last - first + 1, colour);
    }
}

void drawVerticalSpan(Page& page, const PixelBox& area, std::int64_t xPx, std::int64_t ya,
                      std::int64_t yb, std::uint8_t colour) {
    if (xPx < area.left || xPx > area.right) {
        return;
    }
    const std::int64_t first = std::max<std::int64_t>(std::min(ya, yb), area.top);
    const std::int64_t last = std::min<std::int64_t>(std::max(ya, yb), area.bottom);
    for (std::ptrdiff_t index = pixelIndex(xPx, first); index <= pixelIndex(xPx, last);
         index += screenWidthPx) {
        page.pixels[index] = colour;
    }
}

// Step i along the major axis lies q(i) = round(i * minor / major) along the minor axis, halves
// rounded up, which is the integer Bresenham line.  q(i) never decreases, so the visible steps
// form one range: the first and last of them are found by division, and the loop from one to
// the other needs no checks.  Requires 0 < minor.length <= major.length.
void drawSlopedLine(Page& page, const Axis& major, const Axis& minor, std::uint8_t colour) {
    // Visible minor offsets; q(i) = floor((2 * i * minor + major) / (2 * major)).
    const std::int64_t qLow = std::max<std::int64_t>(
        0, minor.direction > 0 ? minor.low - minor.from : minor.from - minor.high);
    const std::int64_t qHigh = std::min<std::int64_t>(
        minor.length, minor.direction > 0 ? minor.high - minor.from : minor.from - minor.low);
    if (qLow > qHigh) {
        return;
    }
    const Wide twoMajor = 2 * Wide{major.length};
    const Wide twoMinor = 2 * Wide{minor.length};
    // The first step with q >= qLow and the last with q <= qHigh.
    const Wide firstForMinor =
        qLow == 0 ? 0 : (Wide{major.length} * (2 * qLow - 1) + twoMinor - 1) / twoMinor;
    const Wide lastForMinor = (Wide{major.length} * (2 * qHigh + 1) - 1) / twoMinor;
    const Wide first = std::max({Wide{0}, Wide{major.low - major.from}, firstForMinor});
    const Wide last = std::min({Wide{major.length}, Wide{major.high - major.from}, lastForMinor});
    if (first > last) {
        return;
    }
    const Wide numerator = twoMinor * first + major.length;
    const auto q = static_cast<std::int64_t>(numerator / twoMajor);
    auto error = static_cast<std::int64_t>(numerator % twoMajor);
    const auto errorStep = static_cast<std::int64_t>(twoMinor);
    const auto errorWrap = static_cast<std::int64_t>(twoMajor);
    const std::ptrdiff_t minorStep = minor.direction * minor.stridePx;
    std::ptrdiff_t index =
        static_cast<std::ptrdiff_t>(major.from + static_cast<std::int64_t>(first)) *
            major.stridePx +
        static_cast<std::ptrdiff_t>(minor.from + minor.direction * q) * minor.stridePx;
    for (auto count = static_cast<std::int64_t>(last - first); count >= 0; --count) {
        page.pixels[index] = colour;
        error += errorStep;
        if (error >= errorWrap) {
            error -= errorWrap;
            index += minorStep;
        }
        index += major.stridePx;
    }
}

}  // namespace

PixelBox visibleArea(const PixelBox& clip) {
    return PixelBox{std::max(clip.left, 0), std::max(clip.top, 0),
                    std::min(clip.right, screenWidthPx - 1),
                    std::min(clip.bottom, screenHeightPx - 1)};
}

bool isEmpty(const PixelBox& area) {
    return area.left > area.right || area.top > area.bottom;
}

void drawLine(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2, int colour) {
    const PixelBox area = visibleArea(clip);
    if (isEmpty(area)) {
        return;
    }
    const std::uint8_t attribute = colourAttribute(colour);
    if (y1 == y2) {
        drawHorizontalSpan(page, area, x1, x2, y1, attribute);
        return;
    }
    if (x1 == x2) {
        drawVerticalSpan(page, area, x1, y1, y2, attribute);
        return;
    }
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // Ordering the end points along the major axis makes a line the same both ways round.
    if (xMajor ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    auto axis = [](int from, int to, int low, int high, std::ptrdiff_t stridePx) {
        const std::int64_t delta = std::int64_t{to} - from;
        return Axis{from, delta < 0 ? -delta : delta, delta < 0 ? -1 : 1, low, high, stridePx};
    };
    const Axis xAxis = axis(x1, x2, area.left, area.right, 1);
    const Axis yAxis = axis(y1, y2, area.top, area.bottom, screenWidthPx);
    if (xMajor) {
        drawSlopedLine(page, xAxis, yAxis, attribute);
    } else {
        drawSlopedLine(page, yAxis, xAxis, attribute);
    }
}

void drawBox(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2, int colour) {
    const PixelBox area = visibleArea(clip);
    if (isEmpty(area)) {
        return;
    }
    const std::uint8_t attribute = colourAttribute(colour);
    drawHorizontalSpan(page, area, x1, x2, y1, attribute);
    drawHorizontalSpan(page, area, x1, x2, y2, attribute);
    drawVerticalSpan(page, area, x1, y1, y2, attribute);
    drawVerticalSpan(page, area, x2, y1, y2, attribute);
}

void fillBox(Page& page, const PixelBox& clip, int x1, int y1, int x2, int y2, int colour) {
    const PixelBox area = visibleArea(clip);
    const int first = std::max(std::min(y1, y2), area.top);
    const int last = std::min(std::max(y1, y2), area.bottom);
    for (int yPx = first; yPx <= last; ++yPx) {
        drawHorizontalSpan(page, area, x1, x2, yPx, colourAttribute(colour));
    }
}

void setPixel(Page& page, const PixelBox& clip, int x, int y, int colour) {
    if (visibleArea(clip).contains(x, y)) {
        page.at(x, y) = colourAttribute(colour);
    }
}

}  // namespace console
