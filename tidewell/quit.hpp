#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// A chart key that is no command: exitSequence for "Q", else clears and returns dateEntry.
Screen keyFallback(TidewellState& state, console::Console& console);
// 175 shrinking black boxes with a short pause after every fifth; returns finished.
Screen exitSequence(TidewellState& state, console::Console& console);

}  // namespace tidewell
