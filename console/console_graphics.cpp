// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>

#include "console/console.hpp"
#include "console/ellipse.hpp"
#include "console/lines_boxes.hpp"
#include "console/number_text.hpp"

namespace console {

namespace {

// The display's coordinates are 16-bit numbers.  Clamping before the conversion keeps huge
// values from overflowing it; a NaN, which has no position at all, counts as 0.
constexpr double coordinateLimit = 32767;

// NaN is tested first because std::clamp passes it through unchanged, and converting it to int is
// undefined. For the rest, 2.5 gives 2, 3.5 gives 4 and 40000 gives 32767.
int toPixel(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(roundHalfEven(std::clamp(value, -coordinateLimit, coordinateLimit)));
}

}  // namespace

void Console::line(double x1, double y1, double x2, double y2, int colour) {
    // Checked before anything is drawn: a colour out of range ends the program here, with the page
    // untouched.
    requireColour(colour);
    drawLine(activePage(), clip_, toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2), colour);
}

void Console::box(double x1, double y1, double x2, double y2, int colour) {
    requireColour(colour);
    drawBox(activePage(), clip_, toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2), colour);
}

void Console::fillBox(double x1, double y1, double x2, double y2, int colour) {
    requireColour(colour);
    // The console:: prefix is needed: inside the class the plain name finds this member, not the
    // free function that draws.
    console::fillBox(activePage(), clip_, toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2),
                     colour);
}

void Console::circle(double centreX, double centreY, double radius, int colour,
                     std::optional<double> aspect) {
    requireColour(colour);
    // The sign is judged after rounding: -0.4 becomes radius 0 and is still drawn, while -0.6
    // becomes -1 and draws nothing. The colour has been checked by then, so a bad one ends the
    // program whatever the radius.
    const int radiusPx = toPixel(radius);
    if (radiusPx < 0) {
        return;
    }
    drawEllipse(activePage(), clip_, toPixel(centreX), toPixel(centreY),
                circleRadii(radiusPx, aspect), colour);
}

void Console::floodFill(double x, double y, int fillColour, int borderColour) {
    requireColour(fillColour);
    requireColour(borderColour);
    floodFiller_.fill(activePage(), clip_, toPixel(x), toPixel(y), fillColour, borderColour);
}

void Console::setPixel(double x, double y, int colour) {
    requireColour(colour);
    console::setPixel(activePage(), clip_, toPixel(x), toPixel(y), colour);
}

void Console::captureImage(double x1, double y1, double x2, double y2,
                           std::span<std::uint16_t> buffer) {
    // Capturing takes no clip rectangle, unlike placeImage. The copy is tried first, and a false
    // result from it ends the program.
    requireLegal(console::captureImage(activePage(), toPixel(x1), toPixel(y1), toPixel(x2),
                                       toPixel(y2), buffer));
}

void Console::placeImage(double x, double y, std::span<const std::uint16_t> buffer,
                         PlaceMode mode) {
    requireLegal(console::placeImage(activePage(), clip_, toPixel(x), toPixel(y), buffer, mode));
}

// Corners may come in any order; a rectangle without area or reaching off the screen is
// impossible.
void Console::setClip(double x1, double y1, double x2, double y2) {
    // Corners are compared as whole pixels, so x values of 10.2 and 10.4 both become 10 and count
    // as a rectangle without area.
    const int left = toPixel(x1);
    const int top = toPixel(y1);
    const int right = toPixel(x2);
    const int bottom = toPixel(y2);
    // clip_ is assigned only after this check. Testing the two given corners is enough, since the
    // sorted ones reuse the same four coordinates.
    requireLegal(left != right && top != bottom && onScreen(left, top) && onScreen(right, bottom));
    clip_ = PixelBox{std::min(left, right), std::min(top, bottom), std::max(left, right),
                     std::max(top, bottom)};
}

}  // namespace console
