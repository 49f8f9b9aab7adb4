#include "tidewell/chart.hpp"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "console/number_text.hpp"
#include "support/enlarged_text.hpp"
#include "tidewell/almanac.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/moon_age.hpp"
#include "tidewell/orbit.hpp"

namespace tidewell {
namespace {

// One drawing operation of the phase strip.
struct StripOperation {
    enum class Kind { circle, line, fill, filledBox };
    Kind kind = Kind::circle;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int radius = 0;
    int colour = 0;  // the ink, or the paint of a fill
    int border = 0;  // the border colour of a fill
};

constexpr StripOperation circleAt(int x, int y, int radius, int colour) {
    return {StripOperation::Kind::circle, x, y, 0, 0, radius, colour, 0};
}
constexpr StripOperation lineFrom(int x1, int y1, int x2, int y2, int colour) {
    return {StripOperation::Kind::line, x1, y1, x2, y2, 0, colour, 0};
}
constexpr StripOperation fillAt(int x, int y, int paint, int border) {
    return {StripOperation::Kind::fill, x, y, 0, 0, 0, paint, border};
}
constexpr StripOperation filledBox(int x1, int y1, int x2, int y2, int colour) {
    return {StripOperation::Kind::filledBox, x1, y1, x2, y2, 0, colour, 0};
}

constexpr int lit = 11;
constexpr int dark = 0;

// Nine moons centred on y 75, new moon to new moon.  Lit discs are outlined and filled; black
// circles and fills carve crescents and gibbous shapes out of them and black boxes remove the
// unlit outlines, so the order matters.
constexpr std::array<StripOperation, 37> phaseStrip = {{
    // New moon sliver at the left edge.
    circleAt(-20, 75, 24, lit),
    lineFrom(0, 69, 0, 83, lit),
    fillAt(1, 76, lit, lit),
    // Waxing crescent.
    circleAt(80, 75, 24, lit),
    lineFrom(90, 60, 90, 90, lit),
    fillAt(93, 75, lit, lit),
    circleAt(32, 75, 60, dark),
    fillAt(90, 75, dark, dark),
    // First quarter.
    circleAt(160, 75, 24, lit),
    lineFrom(160, 57, 160, 93, lit),
    fillAt(170, 75, lit, lit),
    // Waxing gibbous.
    circleAt(240, 75, 24, lit),
    lineFrom(230, 60, 230, 90, lit),
    fillAt(233, 75, lit, lit),
    circleAt(175, 75, 60, dark),
    fillAt(233, 75, dark, dark),
    // Full moon.
    circleAt(320, 75, 24, lit),
    fillAt(310, 75, lit, lit),
    // Waning gibbous.
    circleAt(400, 75, 24, lit),
    fillAt(407, 75, lit, lit),
    circleAt(465, 75, 60, dark),
    fillAt(408, 75, dark, dark),
    // Last quarter.
    circleAt(480, 75, 24, lit),
    fillAt(475, 74, lit, lit),
    // Waning crescent.
    circleAt(560, 75, 24, lit),
    lineFrom(550, 60, 550, 90, lit),
    fillAt(547, 75, lit, lit),
    circleAt(608, 75, 60, dark),
    fillAt(550, 75, dark, dark),
    // The unlit outlines.
    filledBox(55, 55, 89, 95, dark),
    filledBox(135, 55, 159, 95, dark),
    filledBox(216, 60, 229, 90, dark),
    filledBox(481, 55, 505, 95, dark),
    filledBox(551, 50, 585, 95, dark),
    // New moon sliver at the right edge.
    circleAt(659, 75, 24, lit),
    lineFrom(639, 69, 639, 83, lit),
    fillAt(637, 75, lit, lit),
}};

// In the texts below code 26 is the right arrow, 16 and 17 the right- and left-pointing
// triangles; the letter O stands for a zero on the scale.

constexpr std::array<console::PlacedText, 5> scaleNumbers = {{
    {8, 1, "O\x1a"},
    {8, 73, "29.5306\x1a"},
    {8, 17, "7.38265\x1a"},
    {8, 37, "14.7653\x1a"},
    {8, 55, "22.14796\x1a"},
}};

// Read downwards they give the day numbers 00, 05, 10, 15, 20, 25 and 29.
constexpr std::array<console::PlacedText, 6> scaleLabels = {{
    {11, 1, "O"},
    {12, 1, "O"},
    {11, 79, "2"},
    {12, 79, "9"},
    {11, 15, "O            1            1            2            2"},
    {12, 15, "5            O            5            O            5"},
}};

constexpr std::array<console::PlacedText, 13> phaseNamesAndAdvice = {{
    {3, 1, "New Moon"},
    {3, 18, "1st Qtr"},
    {3, 72, "New Moon"},
    {3, 57, "3nd Qtr"},
    {3, 36, "Full Moon"},
    {8, 7, "Waxing\x1a"},
    {8, 27, "Waxing\x1a"},
    {8, 47, "Waning\x1a"},
    {8, 65, "Waning\x1a"},
    {9, 3, "\x10       Plant above ground crops    \x11"},
    {9, 42, "\x10      Plant below ground crops     \x11"},
    {10, 3, "\x10    Outer seeds   \x11\x10  Inner seeds  \x11"},
    {10, 42, "\x10 Radishes, Potatoes, Onions, etc.  \x11"},
}};

struct PictureLabel {
    int colour = 0;
    int row = 0;
    int col = 0;
    std::string_view text;
};

// Around the Earth: the Moon's places at full, first quarter, last quarter and new, with
// arrows; SUN reads downwards in column 80.
constexpr std::array<PictureLabel, 14> pictureLabels = {{
    {9, 19, 50, "EARTH"},
    {7, 18, 37, "FULL"},
    {7, 20, 37, "Moon"},
    {7, 19, 39, "\x19"},
    {7, 17, 49, "1ST QTR"},
    {7, 16, 52, "\x1b"},
    {7, 22, 49, "3RD QTR"},
    {7, 23, 52, "\x1a"},
    {7, 18, 68, "NEW"},
    {7, 20, 68, "Moon"},
    {7, 19, 67, "\x18"},
    {14, 18, 79, " S"},
    {14, 19, 79, " U"},
    {14, 20, 79, " N"},
}};

// The phase strip picture each run of whole moon days is framed on.
struct HighlightBand {
    int lastMoonDay = 0;
    PixelBox box;
};

constexpr std::array<HighlightBand, 9> highlightBands = {{
    {2, {0, 52, 30, 98}},
    {6, {70, 52, 120, 98}},
    {10, {150, 52, 195, 98}},
    {13, {220, 52, 270, 98}},
    {16, {290, 52, 350, 98}},
    {20, {370, 52, 420, 98}},
    {23, {450, 52, 500, 98}},
    {26, {530, 52, 580, 98}},
    {29, {610, 52, 639, 98}},
}};

// floor(639 / 29.5306): the scale is 21 pixels per moon day.
constexpr int scalePxPerMoonDay = 21;

void drawPhaseStrip(console::Console& console) {
    for (const StripOperation& step : phaseStrip) {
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

// Dots and lines left of the screen, for negative moon days, are clipped by the console.
void drawScalePointer(double moonDay, console::Console& console) {
    constexpr int colour = 13;
    const double xPx = scalePxPerMoonDay * moonDay;
    for (int yPx = 105; yPx <= 189; yPx += 2) {
        console.setPixel(xPx, yPx, colour);
    }
    for (const double lineXPx : {xPx - 1, xPx, xPx + 1}) {
        console.line(lineXPx, 160, lineXPx, 175, colour);
    }
}

void drawScaleLine(console::Console& console) {
    constexpr int colour = 12;
    console.line(0, 175, 639, 175, colour);
    // 31 ticks, half a pixel apart from a whole 20-pixel step; the console rounds each.
    for (int k = 0; k <= 30; ++k) {
        const double xPx = 8 + 20.5 * k;
        console.line(xPx, 170, xPx, 180, colour);
    }
}

void printMoonDayLine(double moonDay, console::Console& console) {
    console.setColour(10);
    console.printLineAt(15, 1, " Moon Day = " + console::formatNumber("##.####", moonDay));
}

// The Julian Date shows only for years whose serial the chart has always been trusted with.
void showJulianDate(TidewellState& state, console::Console& console) {
    state.julianDate = julianDateOf(state.year, state.month, state.day);
    state.julianText =
        "Julian Date = " + console::numberText(static_cast<double>(state.julianDate));
    if (state.year > 1899) {
        support::drawEnlargedText(console, 0, 336, state.julianText, 14, 1);
    }
}

void printTitleLine(const TidewellState& state, console::Console& console) {
    console.setColour(14);
    console.printLineAt(1, 15,
                        "VORNE MOON PHASE CHART > " + state.weekdayName + "," +
                            console::printedNumber(std::floor(state.day)) + state.monthName + "," +
                            state.yearText);
}

void printZodiacLine(const TidewellState& state, console::Console& console) {
    console.printLineAt(17, 1, std::string(28, ' '));
    console.printLineAt(17, 2, state.zodiacText);
}

void drawTitleBox(console::Console& console) {
    console.box(100, 0, 530, 12, 12);
    constexpr int shadow = 6;
    console.line(102, 15, 534, 15, shadow);
    console.line(534, 3, 534, 15, shadow);
    console.line(102, 14, 534, 14, shadow);
    console.line(533, 3, 533, 15, shadow);
}

// The Sun sits on the right edge; its rays fan over the left half from straight down through
// left to straight up.  The rays are computed in single precision as they always were, which
// decides some of their end pixels.
void drawSun(console::Console& console) {
    console.circle(639, 262, 40, 12, 1.0);
    console.floodFill(635, 285, 14, 12);
    constexpr float radiansPerDegree = static_cast<float>(3.1415926535 / 180);
    for (int step = 30; step <= 60; ++step) {
        const float angle = static_cast<float>(step) * 6.0f * radiansPerDegree;
        const float xPx = 639.0f + 60.0f * std::sin(angle);
        const float yPx = 262.0f - 60.0f * std::cos(angle);
        console.line(xPx, yPx, 639, 262, 14);
    }
}

// The fill paints over the middle of the axis line the month table drew through the Earth.
void drawEarth(console::Console& console) {
    console.circle(412, 262, 27, 11);
    console.circle(412, 262, 29, 11);
    console.circle(412, 262, 25, 9);
    console.floodFill(412, 265, 9, 9);
}

void printPictureLabels(console::Console& console) {
    for (const PictureLabel& label : pictureLabels) {
        console.setColour(label.colour);
        console.printLineAt(label.row, label.col, label.text);
    }
}

void drawHighlightBox(double moonDay, console::Console& console) {
    console.setColour(14);
    const PixelBox box = highlightBoxFor(moonDay);
    console.box(box.x1, box.y1, box.x2, box.y2, 14);
}

}  // namespace

PixelBox highlightBoxFor(double moonDay) {
    const double wholeDays = std::floor(moonDay);
    for (const HighlightBand& band : highlightBands) {
        if (wholeDays <= band.lastMoonDay) {
            return band.box;
        }
    }
    return highlightBands.back().box;
}

Screen drawChart(TidewellState& state, console::Console& console) {
    moonAgeStep(state);
    console.clearScreen();
    drawPhaseStrip(console);
    drawScalePointer(state.moonDay, console);
    console.setColour(2);
    console.printLinesAt(scaleNumbers);
    drawScaleLine(console);
    console.setColour(12);
    console.printLinesAt(scaleLabels);
    printMoonDayLine(state.moonDay, console);
    showJulianDate(state, console);
    state.daysToFullMoon = daysToFullMoonFor(state.moonDay);
    console.setColour(2);
    console.printLinesAt(phaseNamesAndAdvice);
    console.setColour(14);
    calendarFacts(state, console);
    printTitleLine(state, console);
    runMonthTable(state, console);
    printZodiacLine(state, console);
    drawTitleBox(console);
    drawSun(console);
    drawEarth(console);
    printPictureLabels(console);
    console.setColour(11);
    placeMoonOnOrbit(state, console);
    moonDayMessages(state, console);
    drawHighlightBox(state.moonDay, console);
    return state.fullMoonsLeft > 0 ? Screen::fullMoonStep : Screen::menu;
}

}  // namespace tidewell
