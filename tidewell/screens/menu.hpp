// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// Draws the menu panel, then runs the key loop until a key is dispatched.
Screen menuPanel(TidewellState& state, console::Console& console);

}  // namespace tidewell
