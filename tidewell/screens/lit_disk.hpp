// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <optional>

#include "console/page.hpp"
#include "tidewell/facts/sky_facts.hpp"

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
    std::uint8_t umbra = 0;
};

// Each pixel of the disk lit or dark: lit beyond the terminator, the half ellipse that crosses
// the axis through the bright limb at r(1 - 2k) from the centre, k the lit fraction; in the
// umbra's colour where the Earth's umbra falls.  The bright limb's and the umbra's directions
// are counted from straight up, counter-clockwise.
void drawLitDisk(console::Page& page, const DiskSpot& spot, double litFraction,
                 double brightLimbUpDeg, const DiskColours& colours,
                 const std::optional<UmbraOnDisk>& umbra = std::nullopt);

}  // namespace tidewell
