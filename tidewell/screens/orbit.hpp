// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

struct OrbitPixel {
    int xPx = 0;
    int yPx = 0;
    bool operator==(const OrbitPixel&) const = default;
};

// Top-left corner of the moon icon for a moon day.
OrbitPixel orbitPosition(double moonDay);
// Places the moon icon on the orbit by exclusive-or.
void placeMoonOnOrbit(double moonDay, const MoonIcon& icon, console::Console& console);

}  // namespace tidewell
