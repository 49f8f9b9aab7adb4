#include "tidewell/full_moons.hpp"

#include <limits>

#include "console/number_text.hpp"
#include "tidewell/chart_values.hpp"
#include "tidewell/date_entry.hpp"
#include "tidewell/menu.hpp"
#include "tidewell/month_table.hpp"

namespace tidewell {
namespace {

void afterDateChange(TidewellState& state, const MonthTableRun& monthTable) {
    monthTable(state);
    daysInMonthStep(state);
}

// One subtraction of monthLength when the day has passed it, with the month table and the
// days-in-month step for the new month.
void carryPastMonthEnd(TidewellState& state, const MonthTableRun& monthTable) {
    if (rollOverMonthEnd(state)) {
        afterDateChange(state, monthTable);
    }
}

// Moves to the day that daysToFullMoon counts to.
void moveToFullMoon(TidewellState& state, const MonthTableRun& monthTable) {
    state.day += state.daysToFullMoon;
    carryPastMonthEnd(state, monthTable);
}

// From the full moon to the day after it, the date of the list line.
void moveOnePastFullMoon(TidewellState& state, const MonthTableRun& monthTable) {
    state.day += 1;
    rollOverMonthEnd(state);
    afterDateChange(state, monthTable);
}

// The full-moon question on page 1.  Returns false for an answer of 0, after which the display
// is back on page 0.
bool askHowManyFullMoons(TidewellState& state, console::Console& console) {
    console.clearScreen();
    console.setPages(1, 1);
    console.locate(12, 20);
    console.setColour(14);
    state.fullMoonsLeft =
        console.inputInt16("Print how many next full Moons ", console::PromptForm::withQuestion);
    console.clearScreen();
    if (state.fullMoonsLeft != 0) {
        return true;
    }
    console.setPages(0, 0);
    return false;
}

void countDownFullMoons(TidewellState& state) {
    // Repeated F presses keep lowering the count; it must not wrap round into a long run.
    if (state.fullMoonsLeft > std::numeric_limits<std::int16_t>::min()) {
        state.fullMoonsLeft = static_cast<std::int16_t>(state.fullMoonsLeft - 1);
    }
}

}  // namespace

std::string fullMoonListLine(const TidewellState& state) {
    return "Full Moon - " + console::printedNumber(state.day) + " " + state.monthName + " " +
           console::printedNumber(state.year);
}

Screen fullMoonStep(TidewellState& state, console::Console& console) {
    const bool printingRun = state.fullMoonsLeft > 0;
    if (printingRun) {
        // Each chart of a run is shown before the next one replaces it.
        console.present();
    }
    // P asks before the date moves, so that an answer of 0 cancels: the date stays, and its
    // chart is drawn again on page 0, which the question cleared.
    if (!printingRun && state.lastKey == "P" && !askHowManyFullMoons(state, console)) {
        return Screen::chart;
    }
    const MonthTableRun monthTable = drawingMonthTable(console);
    moveToFullMoon(state, monthTable);
    countDownFullMoons(state);
    moveOnePastFullMoon(state, monthTable);
    if (state.lastKey == "P") {
        console.printerLine(fullMoonListLine(state));
    }
    return Screen::chart;
}

bool printFullMoonList(TidewellState& state, int count, const PrintLine& printLine) {
    for (int line = 0; line < count; ++line) {
        // Of all that the chart of each date draws, the step after it needs only its values.
        computeChartValues(state);
        moveToFullMoon(state, lookUpMonthTable);
        moveOnePastFullMoon(state, lookUpMonthTable);
        if (!printLine(fullMoonListLine(state))) {
            return false;
        }
    }
    return true;
}

}  // namespace tidewell
