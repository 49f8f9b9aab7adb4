#pragma once

#include "console/console.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Draws the menu panel, then runs the key loop until a key is dispatched.
Screen menuPanel(TidewellState& state, console::Console& console);
// One day forward or back, with month and year roll-over, the month's name and its length.
void stepDayForward(TidewellState& state);
void stepDayBack(TidewellState& state);
// When day has passed the month's length: the day comes back by monthLength and the month
// moves on, into January of the next year after December (yearText then takes the number-text
// form).  Returns whether it rolled over.  Runs neither the month table nor the days-in-month
// step: the callers order those differently.
bool rollOverMonthEnd(TidewellState& state);

}  // namespace tidewell
