// SPDX-License-Identifier: MIT
#include "tidewell/screens/chart_facts_drawing.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "console/number_text.hpp"
#include "console/palette.hpp"
#include "tidewell/facts/chart_values.hpp"

namespace tidewell {
namespace {

constexpr int dayOfYearRow = 14;
constexpr int tiltCol = 55;
constexpr int tiltWordsCol = 61;
constexpr int seasonPointRow = 15;
constexpr int seasonPointCol = 28;
constexpr int moonDayMessageRow = 16;
constexpr int moonDayMessageCol = 2;
constexpr int eclipseRow = 23;
constexpr int eclipseCol = 45;

struct Point {
    int xPx = 0;
    int yPx = 0;
};

// The Earth's axis for each sign, a line through the Earth's centre (412,262) on the chart,
// drawn from the first point to the second.
struct Axis {
    Point from;
    Point to;
};

constexpr std::array<Axis, 12> signAxes{{
    {{400, 235}, {424, 289}},  // Capricorn
    {{404, 233}, {420, 291}},  // Aquarius
    {{416, 292}, {408, 232}},  // Pisces
    {{412, 232}, {412, 292}},  // Aries
    {{416, 232}, {408, 292}},  // Taurus
    {{420, 233}, {404, 291}},  // Gemini
    {{424, 235}, {400, 289}},  // Cancer
    {{420, 233}, {404, 291}},  // Leo
    {{416, 232}, {408, 292}},  // Virgo
    {{412, 232}, {412, 292}},  // Libra
    {{416, 292}, {408, 232}},  // Scorpio
    {{404, 233}, {420, 291}},  // Sagittarius
}};

// Attribute 3 is black while date entry runs, so there the picture only blanks what it covers.
constexpr int tableColour = console::colour::cyan;
constexpr int zodiacTextColour = console::colour::yellow;
constexpr int seasonRow = 22;
constexpr int seasonCol = 30;

void printDayOfYearLine(const ChartFacts& facts, console::Console& console) {
    console.printLineAt(dayOfYearRow, 1, console::printedNumber(facts.dayOfYear));
    const std::string dayOfYearText = console::numberText(facts.dayOfYear);
    console.printLineAt(dayOfYearRow, static_cast<int>(dayOfYearText.size()) + 1,
                        afterDayOfYear(facts) + std::string(facts.dayLengthNote));
}

void printTilt(double tilt, console::Console& console) {
    console.printLineAt(dayOfYearRow, tiltCol, console::formatNumber(tiltFormat, tilt));
    console.printLineAt(dayOfYearRow, tiltWordsCol, tiltWords);
}

}  // namespace

void drawCalendarFacts(const ChartFacts& facts, console::Console& console) {
    if (!facts.seasonPoint.empty()) {
        console.printLineAt(seasonPointRow, seasonPointCol, facts.seasonPoint);
    }
    printDayOfYearLine(facts, console);
    printTilt(facts.tiltDeg, console);
}

void drawMoonDayMessages(const ChartFacts& facts, console::Console& console) {
    // Of the lines whose rules hold, each covers the one before it whole, so the last one is
    // all that shows.
    if (!facts.phaseMessage.empty()) {
        console.printLineAt(moonDayMessageRow, moonDayMessageCol, facts.phaseMessage);
    }
    if (!facts.eclipseLine.empty()) {
        console.printLineAt(eclipseRow, eclipseCol, facts.eclipseLine);
    }
}

void drawMonthTable(const MonthTableRow& row, console::Console& console) {
    console.setColour(tableColour);
    for (const MonthHalf& half : row.selectedHalves()) {
        console.printLineAt(seasonRow, seasonCol, half.seasonBegan);
        console.printLineAt(seasonRow + 1, seasonCol, half.seasonDate);
        const Axis& axis = signAxes[static_cast<std::size_t>(half.sign)];
        console.line(axis.from.xPx, axis.from.yPx, axis.to.xPx, axis.to.yPx, tableColour);
    }
    console.setColour(zodiacTextColour);
}

}  // namespace tidewell
