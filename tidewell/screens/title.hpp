// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// Graphics mode, the moon icon drawn and captured behind an empty page; returns dateEntry.
Screen startUp(TidewellState& state, console::Console& console);
// Draws the title page over whatever the active page holds; leaves text colour 10 set.
void drawTitlePage(console::Console& console);

}  // namespace tidewell
