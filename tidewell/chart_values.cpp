/*
 * Picks the box that frames a moon day's phase picture and builds lines of the chart's text from
 * its facts and state.
 */
#include "tidewell/chart_values.hpp"

#include <cmath>

#include "console/number_text.hpp"

namespace tidewell {

PixelBox highlightBoxFor(double moonDay) {
    const double wholeDays = std::floor(moonDay);
    // The first band that reaches the whole day wins, so the bands must be in ascending order; 6.9
    // counts as day 6.
    for (const chart_tables::HighlightBand& band : chart_tables::highlightBands) {
        if (wholeDays <= band.lastMoonDay) {
            return band.box;
        }
    }
    // Days past the last band keep its box.
    return chart_tables::highlightBands.back().box;
}

std::string moonDayLine(double moonDay) {
    return " Moon Day = " + console::formatNumber(moonDayFormat, moonDay);
}

std::string julianDateLine(const ChartFacts& facts) {
    return "Julian Date = " + console::numberText(static_cast<double>(facts.julianDate));
}

// The day is rounded down, so 2.5 shows as 2.
std::string titleLine(const ChartFacts& facts, const TidewellState& state) {
    return "VORNE MOON PHASE CHART > " + std::string(facts.weekdayName) + "," +
           console::printedNumber(std::floor(state.day)) + state.monthName + "," + state.yearText;
}

}  // namespace tidewell
