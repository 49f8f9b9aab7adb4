// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "console/page.hpp"

namespace tidewell {

// The screen's pixels are taller than wide: a round disk is this much less tall in pixels.
inline constexpr double pixelAspect = 350.0 / 480.0;

// Where a disk of the Moon is drawn: its centre and its radius across, in pixels.
struct DiskSpot {
    int centreXPx = 0;
    int centreYPx = 0;
    int radiusXPx = 0;
};

struct DiskColours {
    std::uint8_t lit = 0;
    std::uint8_t dark = 0;
};

// Each pixel of the disk lit or dark: lit beyond the terminator, the half ellipse that crosses
// the axis through the bright limb at r(1 - 2k) from the centre, k the lit fraction.  The
// bright limb's angle is counted from straight up, counter-clockwise.
void drawLitDisk(console::Page& page, const DiskSpot& spot, double litFraction,
                 double brightLimbUpDeg, const DiskColours& colours);

}  // namespace tidewell
