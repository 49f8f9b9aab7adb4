// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/screens/screens.hpp"

namespace tidewell {

// A chart key that is no command: clears the page and returns dateEntry.
Screen keyFallback(console::Console& console);
// 175 shrinking black boxes with a short pause after every fifth; returns finished.
Screen exitSequence(console::Console& console);

}  // namespace tidewell
