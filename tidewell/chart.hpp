#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Recomputes everything for the current date and draws the whole chart; returns fullMoonStep
// while a printing run is pending, else menu.
Screen drawChart(TidewellState& state, console::Console& console);

// Corners of an outline box in pixels, both included.
struct PixelBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const PixelBox&) const = default;
};

// The box that frames the phase strip picture of a moon day.
PixelBox highlightBoxFor(double moonDay);

}  // namespace tidewell
