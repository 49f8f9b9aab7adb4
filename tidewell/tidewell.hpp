#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Runs one screen and returns the next.
Screen runScreen(Screen screen, TidewellState& state, console::Console& console);
// The whole program: from start-up until the exit sequence has run.
void runTidewell(console::Console& console);

}  // namespace tidewell
