#include "tidewell/chart_values.hpp"

#include <cmath>

#include "console/number_text.hpp"
#include "tidewell/moon_age.hpp"

namespace tidewell {

void computeChartValues(TidewellState& state) {
    moonAgeStep(state);
    state.julianDate = julianDateOf(state.year, state.month, state.day);
    state.julianText =
        "Julian Date = " + console::numberText(static_cast<double>(state.julianDate));
    state.daysToFullMoon = daysToFullMoonFor(state.moonDay);
}

// The day serial counts the years since 1900 as an unsigned number, so before 1900 it wraps to
// a value that is no Julian Date at all; from 1900 on it is the Julian Day Number or one off.
bool showsJulianDate(double year) {
    return year > 1899;
}

PixelBox highlightBoxFor(double moonDay) {
    const double wholeDays = std::floor(moonDay);
    for (const chart_tables::HighlightBand& band : chart_tables::highlightBands) {
        if (wholeDays <= band.lastMoonDay) {
            return band.box;
        }
    }
    return chart_tables::highlightBands.back().box;
}

std::string moonDayLine(double moonDay) {
    return " Moon Day = " + console::formatNumber("##.####", moonDay);
}

std::string titleLine(const TidewellState& state) {
    return "VORNE MOON PHASE CHART > " + state.weekdayName + "," +
           console::printedNumber(std::floor(state.day)) + state.monthName + "," + state.yearText;
}

}  // namespace tidewell
