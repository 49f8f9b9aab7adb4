// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// L on the sky page: asks for the user's place on the console's prompt, as a latitude and
// longitude or the name of a city of the zone table, until one is given or Enter alone keeps
// the place as it was.  The place given becomes the run's, with the view of its hemisphere,
// and is kept for the next start; the page says so when it cannot be kept.
void askForPlace(TidewellState& state, console::Console& console);

}  // namespace tidewell
