// SPDX-License-Identifier: MIT
#include "tidewell/screens/sky_page.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "astronomy/angles.hpp"
#include "calendar/day_serial.hpp"
#include "console/palette.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/facts/sky_sayings.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/screens/lit_disk.hpp"
#include "tidewell/screens/page_text.hpp"
#include "tidewell/screens/place_entry.hpp"

namespace tidewell {
namespace {

namespace colour = console::colour;

constexpr int factsFirstRow = 2;
constexpr int lastCol = 80;

// The disk, drawn round on a screen whose pixels are taller than wide.
constexpr int diskCentreXPx = 72;
constexpr int diskCentreYPx = 286;
constexpr int diskRadiusXPx = 56;

// The altitude plot: 24 hours across, -90 to +90 degrees up.
constexpr int plotLeftPx = 160;
constexpr int plotRightPx = 632;
constexpr int plotTopPx = 240;
constexpr int plotBottomPx = 332;

// The perigee's and the apogee's lines go at the right end of the rows of the lit part and the
// diameter, which are short at every place and without one, as the page has no rows to spare.
struct ShortRowFact {
    std::string_view label;
    std::string_view besideLabel;
};
constexpr std::array<ShortRowFact, 2> shortRowFacts = {{
    {"Next perigee", "Lit"},
    {"Next apogee", "Diameter"},
}};

const ShortRowFact* shortRowFactOf(const SkyLine& line) {
    // Not std::ranges::find, which the web build's standard library lacks.
    const auto found =
        std::find_if(shortRowFacts.begin(), shortRowFacts.end(),
                     [&line](const ShortRowFact& fact) { return fact.label == line.label; });
    return found == shortRowFacts.end() ? nullptr : &*found;
}

struct PrintedRow {
    int row = 0;
    std::size_t endCol = 0;
};

constexpr std::string_view placeKeyText = "L = Set the place";
// What the facts that need a place say where none is known, when L sets one.
constexpr std::string_view noPlaceWithKeyText = "no place: press L to set one";

// A fact a line; one too long for the row goes on after its last comma that fits, indented.
void printFacts(const SkyFacts& facts, PlaceKey placeKey, std::string_view noPlace,
                console::Console& console) {
    console.setColour(colour::yellow);
    constexpr std::size_t width = lastCol - 2;
    int row = factsFirstRow;
    std::map<std::string, PrintedRow> printed;
    std::vector<SkyLine> besides;
    const std::string_view noPlaceSaying =
        placeKey == PlaceKey::shown ? noPlaceWithKeyText : noPlace;
    for (const SkyLine& line : skyLines(facts)) {
        if (shortRowFactOf(line) != nullptr) {
            besides.push_back(line);
            continue;
        }
        std::string text =
            line.label + ": " + (line.text == noPlaceText ? std::string(noPlaceSaying) : line.text);
        while (text.size() > width) {
            const std::size_t cut = text.rfind(", ", width);
            const std::size_t end = cut == std::string::npos ? width : cut + 1;
            printAt(row++, 2, text.substr(0, end), console);
            text = "    " + text.substr(end + (cut == std::string::npos ? 0 : 1));
        }
        printed[line.label] = {row, text.size() + 1};
        printAt(row++, 2, text, console);
    }
    for (const SkyLine& line : besides) {
        const std::string text = line.label + ": " + line.text;
        const auto beside = printed.find(std::string(shortRowFactOf(line)->besideLabel));
        // One column apart from the line it goes beside, or not at all.
        if (beside != printed.end() && beside->second.endCol + 2 + text.size() < lastCol) {
            printAt(beside->second.row, static_cast<int>(lastCol - text.size()), text, console);
        }
    }
}

bool turnsDiskRound(const SkyFacts& facts, View view) {
    return !facts.place && view == View::south;
}

// Whether the disk is shown as the south sees it.
bool showsSouthernDisk(const SkyFacts& facts, View view) {
    return facts.place ? viewFrom(facts.place) == View::south : view == View::south;
}

void drawDisk(const SkyFacts& facts, View view, console::Console& console) {
    // At a place the disk is as the place sees it, whatever view the chart takes; without one
    // it has north up, and the southern view turns it half round.
    const double limbDeg = facts.brightLimbUpDeg + (turnsDiskRound(facts, view) ? 180 : 0);
    drawLitDisk(console.activePage(), {diskCentreXPx, diskCentreYPx, diskRadiusXPx},
                facts.litFraction, limbDeg, {colour::white, colour::darkGrey});
}

double plotXOf(const SkyFacts& facts, double unixSeconds) {
    const double fraction =
        (unixSeconds - facts.dayStartUnix) / (facts.dayEndUnix - facts.dayStartUnix);
    return plotLeftPx + fraction * (plotRightPx - plotLeftPx);
}

double plotYOf(double altitudeDeg) {
    return plotTopPx + (90 - altitudeDeg) / 180 * (plotBottomPx - plotTopPx);
}

// Between the stretches of daylight.
void shadeNight(const SkyFacts& facts, console::Console& console) {
    const auto shade = [&](double fromUnix, double toUnix) {
        if (toUnix > fromUnix) {
            console.fillBox(plotXOf(facts, fromUnix), plotTopPx, plotXOf(facts, toUnix),
                            plotBottomPx, colour::blue);
        }
    };
    double nightFrom = facts.dayStartUnix;
    for (const Stretch& daylight : daylightOf(*facts.sun, facts.dayStartUnix, facts.dayEndUnix)) {
        shade(nightFrom, daylight.fromUnix);
        nightFrom = daylight.toUnix;
    }
    shade(nightFrom, facts.dayEndUnix);
}

void markEvent(const SkyFacts& facts, const std::optional<ShownTime>& time, double altitudeDeg,
               char letter, console::Console& console) {
    if (!time) {
        return;
    }
    const double xPx = plotXOf(facts, static_cast<double>(time->unixSeconds));
    const double yPx = plotYOf(altitudeDeg);
    console.line(xPx, yPx - 4, xPx, yPx + 4, colour::lightRed);
    console.setColour(colour::lightRed);
    // The letter in the text row above the plot.
    const int col = std::clamp(static_cast<int>(xPx / 8) + 1, 1, lastCol);
    printAt(17, col, std::string(1, letter), console);
}

void drawPlot(const SkyFacts& facts, console::Console& console) {
    shadeNight(facts, console);
    console.box(plotLeftPx, plotTopPx, plotRightPx, plotBottomPx, colour::lightGrey);
    console.line(plotLeftPx, plotYOf(0), plotRightPx, plotYOf(0), colour::green);
    // The clock's hours where they fall, and where the clocks were changed.
    for (const ClockMark& mark : facts.clockMarks) {
        const double xPx = plotXOf(facts, mark.unixSeconds);
        const int markColour = mark.change ? colour::lightRed : colour::lightGrey;
        console.line(xPx, plotBottomPx, xPx, plotBottomPx + 3, markColour);
        console.setColour(markColour);
        printAt(25, std::clamp(static_cast<int>(xPx / 8) + 1, 1, lastCol - 3), mark.label, console);
    }
    // The curve, every ten minutes.
    constexpr int steps = 144;
    double previousX = 0;
    double previousY = 0;
    for (int step = 0; step <= steps; ++step) {
        const double unixSeconds =
            facts.dayStartUnix + step * (facts.dayEndUnix - facts.dayStartUnix) / steps;
        const double xPx = plotXOf(facts, unixSeconds);
        const double yPx = plotYOf(moonAltitudeAt(*facts.place, unixSeconds));
        if (step > 0) {
            console.line(previousX, previousY, xPx, yPx, colour::yellow);
        }
        previousX = xPx;
        previousY = yPx;
    }
    const DayEvents& moon = *facts.moon;
    for (const ShownTime& rise : everyRise(moon)) {
        markEvent(facts, rise, 0, 'R', console);
    }
    markEvent(facts, moon.transit, moon.transitAltitudeDeg, 'T', console);
    for (const ShownTime& set : everySet(moon)) {
        markEvent(facts, set, 0, 'S', console);
    }
}

}  // namespace

void drawSkyPage(const SkyFacts& facts, View view, console::Console& console, PlaceKey placeKey,
                 std::string_view noPlace) {
    console.clearScreen();
    console.setColour(colour::lightCyan);
    const calendar::CalendarDate date = calendar::dateOfDaySerial(facts.daySerial);
    printAt(1, 2,
            "THE SKY > " + std::to_string(date.day) + " " + std::string(monthNameOf(date.month)) +
                " " + std::to_string(date.year) +
                (showsSouthernDisk(facts, view) ? "  (southern view)" : ""),
            console);
    if (placeKey == PlaceKey::shown) {
        printAt(1, lastCol - static_cast<int>(placeKeyText.size()), placeKeyText, console);
    }
    printFacts(facts, placeKey, noPlace, console);
    // A date the clocks jumped over shows no other day's sky.
    if (!facts.dateSkipped) {
        drawDisk(facts, view, console);
    }
    if (facts.place && !facts.dateSkipped) {
        drawPlot(facts, console);
    }
    console.setColour(colour::lightGrey);
    printAt(25, 1, placeKey == PlaceKey::shown ? "Other keys return" : "Any key returns", console);
}

Screen skyPage(TidewellState& state, console::Console& console) {
    const PlaceKey placeKey = state.sky.keepPlace ? PlaceKey::shown : PlaceKey::none;
    drawSkyPage(skyFactsFor(state.sky.zone, state.sky.place, dayCountOf(state.date)),
                state.sky.view, console, placeKey, state.sky.noPlace);
    const std::uint8_t key = console.waitKey();
    if (placeKey == PlaceKey::shown && (key == 'L' || key == 'l')) {
        askForPlace(state, console);
        return Screen::skyPage;
    }
    return Screen::chart;
}

}  // namespace tidewell
