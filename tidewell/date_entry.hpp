#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"

namespace tidewell {

// Resets the date, draws the title page and asks for year, month and day (or takes the
// computer's date); returns chart, or exitSequence when Q is answered.
Screen dateEntry(TidewellState& state, console::Console& console);
// monthLength and leapFlag for the current month and year.
void daysInMonthStep(TidewellState& state);

// The date that date entry starts from, 24 July 1895, and epochDayCount.
void resetDate(TidewellState& state);

// Each answer taken into the state as its prompt takes it; true when the prompt accepts it.
// The year answer sets yearText and year; the month answer monthName and month; the day answer
// day, and runs the days-in-month step.
bool takeYearAnswer(TidewellState& state, std::string answer);
bool takeMonthAnswer(TidewellState& state, std::string answer);
bool takeDayAnswer(TidewellState& state, std::string_view answer);

// A typed date taken after resetDate as date entry takes it at its three prompts, with the
// month table run after the month; false when a prompt would refuse one of the answers.
bool enterTypedDate(TidewellState& state, const TypedDate& date, const MonthTableRun& monthTable);
// What Enter alone at the year prompt takes: the computer's date string ("mm-dd-yyyy").
void enterComputersDate(TidewellState& state, std::string_view dateString,
                        const MonthTableRun& monthTable);

}  // namespace tidewell
