// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// Resets the date, draws the title page and asks for year, month and day (or takes the
// computer's date); returns chart, or exitSequence when Q is answered.
Screen dateEntry(TidewellState& state, console::Console& console);
// The date that date entry starts from, 24 July 1895.
void resetDate(TidewellState& state);

// Each answer taken into the state as its prompt takes it; true when the prompt accepts it.
// The year prompt also refuses the years that the run's moon model does not cover.
// The year answer sets yearText and the date's year; the month answer monthAnswer and the
// date's month; the day answer the date's day.
bool takeYearAnswer(TidewellState& state, std::string answer);
bool takeMonthAnswer(TidewellState& state, std::string answer);
bool takeDayAnswer(TidewellState& state, std::string_view answer);

// A typed date taken after resetDate as date entry takes it at its three prompts; false when a
// prompt would refuse one of the answers.
bool enterTypedDate(TidewellState& state, const TypedDate& date);
// What Enter alone at the year prompt takes: the computer's date string ("mm-dd-yyyy").
void enterComputersDate(TidewellState& state, std::string_view dateString);

}  // namespace tidewell
