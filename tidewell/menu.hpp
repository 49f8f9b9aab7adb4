#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Draws the menu panel, then runs the key loop until a key is dispatched.
Screen menuPanel(TidewellState& state, console::Console& console);
// One day forward or back, with month and year roll-over.
void stepDayForward(TidewellState& state, console::Console& console);
void stepDayBack(TidewellState& state, console::Console& console);

}  // namespace tidewell
