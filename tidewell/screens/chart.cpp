// SPDX-License-Identifier: MIT
#include "tidewell/screens/chart.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "console/enlarged_text.hpp"
#include "console/palette.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/facts/chart_values.hpp"
#include "tidewell/screens/chart_facts_drawing.hpp"
#include "tidewell/screens/chart_tables.hpp"
#include "tidewell/screens/orbit.hpp"

namespace tidewell {
namespace {

namespace colour = console::colour;
using chart_tables::StripOperation;

// The whole moons of the phase strip stand this far apart, the first at this distance from the
// left edge; the new moons at either edge are slivers.
constexpr int stripMoonSpacingPx = 80;

// The box that frames the phase strip picture of a moon day.  In the southern view each whole
// moon is mirrored about its own centre, and its frame with it.
PixelBox highlightBoxFor(double moonDay, View view) {
    const double wholeDays = std::floor(moonDay);
    const auto& bands = chart_tables::highlightBands;
    const auto band = std::find_if(bands.begin(), bands.end() - 1, [&](const auto& candidate) {
        return wholeDays <= candidate.lastMoonDay;
    });
    const PixelBox box = band->box;
    const auto index = static_cast<int>(band - bands.begin());
    const bool isSliver = index == 0 || band == bands.end() - 1;
    if (view != View::south || isSliver) {
        return box;
    }
    const int centreXPx = stripMoonSpacingPx * index;
    return {2 * centreXPx - box.right, box.top, 2 * centreXPx - box.left, box.bottom};
}

void drawPhaseStrip(console::Console& console) {
    for (const StripOperation& step : chart_tables::phaseStrip) {
        switch (step.kind) {
            case StripOperation::Kind::circle:
                console.circle(step.x1, step.y1, step.radius, step.colour);
                break;
            case StripOperation::Kind::line:
                console.line(step.x1, step.y1, step.x2, step.y2, step.colour);
                break;
            case StripOperation::Kind::fill:
                console.floodFill(step.x1, step.y1, step.colour, step.border);
                break;
            case StripOperation::Kind::filledBox:
                console.fillBox(step.x1, step.y1, step.x2, step.y2, step.colour);
                break;
        }
    }
}

// The southern hemisphere sees the Moon upside down, its lit side on the other hand: each
// whole moon of the strip is mirrored about its own centre, in the rows above the scale's
// labels.  The slivers at the screen's edges, new moons, stay.
void mirrorPhaseStripMoons(console::Console& console) {
    constexpr int radiusPx = 24;
    constexpr int topPx = 51;
    constexpr int bottomPx = 97;
    console::Page& page = console.activePage();
    for (int centreXPx = stripMoonSpacingPx; centreXPx < console::screenWidthPx - radiusPx;
         centreXPx += stripMoonSpacingPx) {
        for (int yPx = topPx; yPx <= bottomPx; ++yPx) {
            for (int d = 1; d <= radiusPx; ++d) {
                std::swap(page.at(centreXPx - d, yPx), page.at(centreXPx + d, yPx));
            }
        }
    }
}

// floor(639 / 29.5306): the scale is 21 pixels per moon day.
constexpr int scalePxPerMoonDay = 21;

// Dots and lines left of the screen, for negative moon days, are clipped by the console.
void drawScalePointer(double moonDay, console::Console& console) {
    const double xPx = scalePxPerMoonDay * moonDay;
    for (int yPx = 105; yPx <= 189; yPx += 2) {
        console.setPixel(xPx, yPx, colour::lightMagenta);
    }
    for (const double lineXPx : {xPx - 1, xPx, xPx + 1}) {
        console.line(lineXPx, 160, lineXPx, 175, colour::lightMagenta);
    }
}

void drawScaleLine(console::Console& console) {
    console.line(0, 175, 639, 175, colour::lightRed);
    // 31 ticks, half a pixel apart from a whole 20-pixel step; the console rounds each.
    for (int k = 0; k <= 30; ++k) {
        const double xPx = 8 + 20.5 * k;
        console.line(xPx, 170, xPx, 180, colour::lightRed);
    }
}

void printMoonDayLine(double moonDay, console::Console& console) {
    console.setColour(colour::lightGreen);
    console.printLineAt(15, 1, moonDayLine(moonDay));
}

void drawJulianDate(const ChartFacts& facts, console::Console& console) {
    if (facts.showsJulianDate) {
        console::drawEnlargedText(console, 0, 336, julianDateLine(facts), colour::yellow, 1);
    }
}

void printTitleLine(const ChartFacts& facts, console::Console& console) {
    console.setColour(colour::yellow);
    console.printLineAt(1, 15, titleLine(facts));
}

void printZodiacLine(std::string_view zodiacText, console::Console& console) {
    console.printLineAt(17, 1, std::string(28, ' '));
    console.printLineAt(17, 2, zodiacText);
}

void drawTitleBox(console::Console& console) {
    console.box(100, 0, 530, 12, colour::lightRed);
    constexpr int shadow = colour::brown;
    console.line(102, 15, 534, 15, shadow);
    console.line(534, 3, 534, 15, shadow);
    console.line(102, 14, 534, 14, shadow);
    console.line(533, 3, 533, 15, shadow);
}

// The Sun sits on the right edge; its rays fan over the left half from straight down through
// left to straight up.  The rays are computed in single precision, which decides some of their
// end pixels.
void drawSun(console::Console& console) {
    console.circle(639, 262, 40, colour::lightRed, 1.0);
    console.floodFill(635, 285, colour::yellow, colour::lightRed);
    constexpr float radiansPerDegree = static_cast<float>(3.1415926535 / 180);
    for (int step = 30; step <= 60; ++step) {
        const float angle = static_cast<float>(step) * 6.0f * radiansPerDegree;
        const float xPx = 639.0f + 60.0f * std::sin(angle);
        const float yPx = 262.0f - 60.0f * std::cos(angle);
        console.line(xPx, yPx, 639, 262, colour::yellow);
    }
}

// The fill paints over the middle of the axis line the month table drew through the Earth.
void drawEarth(console::Console& console) {
    console.circle(412, 262, 27, colour::lightCyan);
    console.circle(412, 262, 29, colour::lightCyan);
    console.circle(412, 262, 25, colour::lightBlue);
    console.floodFill(412, 265, colour::lightBlue, colour::lightBlue);
}

void printPictureLabels(console::Console& console) {
    for (const chart_tables::PictureLabel& label : chart_tables::pictureLabels) {
        console.setColour(label.colour);
        console.printLineAt(label.row, label.col, label.text);
    }
}

void drawHighlightBox(double moonDay, View view, console::Console& console) {
    console.setColour(colour::yellow);
    const PixelBox box = highlightBoxFor(moonDay, view);
    console.box(box.left, box.top, box.right, box.bottom, colour::yellow);
}

}  // namespace

void drawChartOf(const ChartFacts& facts, const MoonIcon& moonIcon, console::Console& console) {
    console.clearScreen();
    drawPhaseStrip(console);
    if (facts.view == View::south) {
        mirrorPhaseStripMoons(console);
    }
    drawScalePointer(facts.moonDay, console);
    console.setColour(colour::green);
    console.printLinesAt(chart_tables::scaleNumbers);
    drawScaleLine(console);
    console.setColour(colour::lightRed);
    console.printLinesAt(chart_tables::scaleLabels);
    printMoonDayLine(facts.moonDay, console);
    drawJulianDate(facts, console);
    console.setColour(colour::green);
    console.printLinesAt(chart_tables::phaseNamesAndAdvice);
    console.setColour(colour::yellow);
    drawCalendarFacts(facts, console);
    printTitleLine(facts, console);
    drawMonthTable(facts.monthTable, console);
    printZodiacLine(facts.monthTable.zodiacText(), console);
    drawTitleBox(console);
    drawSun(console);
    drawEarth(console);
    printPictureLabels(console);
    console.setColour(colour::lightCyan);
    placeMoonOnOrbit(facts.moonDay, moonIcon, console);
    drawMoonDayMessages(facts, console);
    drawHighlightBox(facts.moonDay, facts.view, console);
}

Screen drawChart(TidewellState& state, console::Console& console) {
    drawChartOf(chartFactsFor(state.date, state.texts(), state.moon, state.sky), state.moonIcon,
                console);
    return state.fullMoonsLeft > 0 ? Screen::printFullMoons : Screen::menu;
}

}  // namespace tidewell
