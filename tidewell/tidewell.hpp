#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Runs one screen and returns the next.
Screen runScreen(Screen screen, TidewellState& state, console::Console& console);
// The whole program: from start-up until the exit sequence has run; it then ends through the
// console's program end.
[[noreturn]] void runTidewell(console::Console& console);
// The same with the first date entry taking a date as if it was typed at the prompts.
[[noreturn]] void runTidewell(console::Console& console, const TypedDate& date);
// The same on a given state, so that a test can look at it after the run.
[[noreturn]] void runTidewell(console::Console& console, TidewellState& state);

}  // namespace tidewell
