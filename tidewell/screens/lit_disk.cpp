// SPDX-License-Identifier: MIT
#include "tidewell/screens/lit_disk.hpp"

#include <algorithm>
#include <cmath>

#include "astronomy/angles.hpp"

namespace tidewell {

namespace {

// Whether a point of the disk, across and up from its centre in its radii, is in the umbra.
bool inUmbra(double across, double up, const std::optional<UmbraOnDisk>& umbra) {
    if (!umbra) {
        return false;
    }
    // Across grows to the right while the angle runs counter-clockwise from up, hence the minus:
    // 90 degrees gives -1, the left.
    const double centreAcross = -astronomy::sinDeg(umbra->directionUpDeg) * umbra->centreDistance;
    const double centreUp = astronomy::cosDeg(umbra->directionUpDeg) * umbra->centreDistance;
    return std::hypot(across - centreAcross, up - centreUp) < umbra->radius;
}

}  // namespace

void drawLitDisk(console::Page& page, const DiskSpot& spot, double litFraction,
                 double brightLimbUpDeg, const DiskColours& colours,
                 const std::optional<UmbraOnDisk>& umbra) {
    const double towardLimbX = -astronomy::sinDeg(brightLimbUpDeg);
    // Rows count downwards, so up is negative here, unlike in inUmbra.
    const double towardLimbY = -astronomy::cosDeg(brightLimbUpDeg);
    const double radius = spot.radiusXPx;
    const int radiusYPx = static_cast<int>(std::lround(radius * pixelAspect));
    for (int dyPx = -radiusYPx; dyPx <= radiusYPx; ++dyPx) {
        for (int dxPx = -spot.radiusXPx; dxPx <= spot.radiusXPx; ++dxPx) {
            const double x = dxPx;
            // Turns rows into pixel widths for the circle test: at radius 11 the rows run from -8
            // to 8, and row 8 becomes about 10.97.
            const double y = dyPx / pixelAspect;
            if (x * x + y * y > radius * radius) {
                continue;
            }
            const double along = x * towardLimbX + y * towardLimbY;
            const double across = x * towardLimbY - y * towardLimbX;
            // Half the chord at this distance from the axis, times a factor from 1 at new moon
            // through 0 at half lit to -1 at full. The max keeps a rounding error at the rim from
            // giving the root a negative number.
            const double terminator =
                (1 - 2 * litFraction) * std::sqrt(std::max(0.0, radius * radius - across * across));
            page.at(spot.centreXPx + dxPx, spot.centreYPx + dyPx) =
                inUmbra(x / radius, -y / radius, umbra) ? colours.umbra
                : along >= terminator                   ? colours.lit
                                                        : colours.dark;
        }
    }
}

}  // namespace tidewell
