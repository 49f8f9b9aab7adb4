// SPDX-License-Identifier: MIT
#include "tidewell/facts/chart_values.hpp"

#include <cmath>

#include "console/number_text.hpp"

namespace tidewell {

std::string moonDayLine(double moonDay) {
    return " Moon Day = " + console::formatNumber(moonDayFormat, moonDay);
}

std::string julianDateLine(const ChartFacts& facts) {
    return "Julian Date = " + console::numberText(static_cast<double>(facts.julianDate));
}

std::string titleLine(const ChartFacts& facts) {
    return "VORNE MOON PHASE CHART > " + std::string(facts.weekdayName) + "," +
           console::printedNumber(std::floor(facts.day)) + facts.dateTexts.monthName + "," +
           facts.dateTexts.yearText;
}

// The rest of the line starts right after the digits, over the number's trailing blank.
std::string afterDayOfYear(const ChartFacts& facts) {
    return std::string(facts.ordinalSuffix) + " day," +
           console::printedNumber(facts.daysLeftInYear) + "left.";
}

std::string dayOfYearLine(const ChartFacts& facts) {
    return console::numberText(facts.dayOfYear) + afterDayOfYear(facts);
}

std::string tiltLine(double tilt) {
    // The number's field ends in column 59, and the words start in column 61.
    return console::formatNumber(tiltFormat, tilt) + " " + std::string(tiltWords);
}

std::string noneBeforeTheEndOf(int lastYear) {
    return "none before the end of " + std::to_string(lastYear);
}

}  // namespace tidewell
