// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "console/console.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// Runs one screen and returns the next.
Screen runScreen(Screen screen, TidewellState& state, console::Console& console);
// The whole program: from start-up until the exit sequence has run; it then ends through the
// console's program end.
[[noreturn]] void runTidewell(console::Console& console);
// The same with the first date entry taking a date (if any) as if it was typed at the prompts,
// and with the moon of a model other than the mean month.
[[noreturn]] void runTidewell(console::Console& console, const std::optional<TypedDate>& date,
                              const MoonModel& moon = meanMoon(), const SkySetting& sky = {});
// The same on a given state, so that a test can look at it after the run.
[[noreturn]] void runTidewell(console::Console& console, TidewellState& state);

}  // namespace tidewell
