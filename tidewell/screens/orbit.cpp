// SPDX-License-Identifier: MIT
#include "tidewell/screens/orbit.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "console/number_text.hpp"

namespace tidewell {
namespace {

struct OrbitPoint {
    float x = 0;
    float y = 0;
};

// Top-left corners of the icon for moon days 1 to 29, from new moon on the Sun side through
// first quarter above the Earth, full moon left of it and last quarter below.  Entries 14 to 16
// crowd together on the far side of the Earth (14 and 15 almost coincide, 16 lies left of both),
// so the icon stays at the full-moon place for the days around the full moon.  Corners on a
// half round to the even pixel: 426.5 to 426, 409.5 to 410.
constexpr std::array<OrbitPoint, 29> orbitPoints = {{
    {486.9f, 250.7f}, {484.2f, 234.3f}, {478.2f, 218.9f}, {468.6f, 205.1f}, {456.6f, 193.7f},
    {442.3f, 185.1f}, {426.5f, 179.8f}, {409.5f, 178.0f}, {392.9f, 179.9f}, {377.2f, 185.3f},
    {363.0f, 194.0f}, {351.0f, 205.5f}, {341.8f, 219.3f}, {333.7f, 248.8f}, {333.1f, 251.2f},
    {323.1f, 267.8f}, {338.6f, 283.8f}, {346.5f, 298.5f}, {357.3f, 311.1f}, {370.6f, 321.1f},
    {385.7f, 328.1f}, {402.0f, 328.6f}, {418.6f, 328.5f}, {438.8f, 327.9f}, {449.9f, 320.9f},
    {473.1f, 310.8f}, {473.8f, 298.1f}, {481.6f, 283.3f}, {486.0f, 267.3f},
}};

}  // namespace

OrbitPixel orbitPosition(double moonDay) {
    // Moon days below 2 share entry 1.  A moon day never exceeds 29.5306; the upper clamp only
    // keeps a bad value inside the table.
    const int entry = static_cast<int>(std::clamp(std::floor(moonDay), 1.0, 29.0));
    const OrbitPoint& point = orbitPoints[entry - 1];
    return {static_cast<int>(console::roundHalfEven(point.x)),
            static_cast<int>(console::roundHalfEven(point.y))};
}

void placeMoonOnOrbit(double moonDay, const MoonIcon& icon, console::Console& console) {
    const OrbitPixel corner = orbitPosition(moonDay);
    console.placeImage(corner.xPx, corner.yPx, icon, console::PlaceMode::exclusiveOr);
}

}  // namespace tidewell
