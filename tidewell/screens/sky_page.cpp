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
#include "local_time/local_day.hpp"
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

// The altitude plot: the local day across, -90 to +90 degrees up, 30 degrees a text row, so
// that the scale's labels stand level with their lines: +90 at the middle of row 18, -90 at
// that of row 24.
constexpr int plotLeftPx = 160;
constexpr int plotRightPx = 632;
constexpr int plotTopPx = 17 * 14 + 7;
constexpr int plotBottomPx = 23 * 14 + 7;
constexpr int keyRow = 16;
constexpr int eventLetterRow = 17;

// Some lines go at the right end of the rows of short lines, so that the facts end above the
// plot's key: the perigee's beside the day's length, the apogee's beside the night's, where the
// Moon stands at the disk's instant beside the lit part, and the diameter beside the Moon's age.
// One that does not fit there has a row of its own after the others.
struct ShortRowFact {
    std::string_view label;
    std::string_view besideLabel;
};
constexpr std::array<ShortRowFact, 4> shortRowFacts = {{
    {"Next perigee", "Day"},
    {"Next apogee", "Night"},
    {"The Moon", "Lit"},
    {"Diameter", "Age"},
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

// Where on the horizon a body rises or sets: ", ESE (105 degrees)".
std::string directionText(double azimuthDeg) {
    return std::string(", ") + compassPoint(azimuthDeg) + " (" +
           std::to_string(static_cast<int>(std::lround(azimuthDeg)) % 360) + " degrees)";
}

// The page's lines: the facts, where the Moon stands at the disk's instant, and where on the
// horizon the day's first rises and sets are.
std::vector<SkyLine> pageLines(const SkyFacts& facts) {
    std::vector<SkyLine> lines = skyLines(facts);
    if (!facts.place || !facts.moon || !facts.sun) {
        return lines;
    }
    lines.push_back({"The Moon", moonStandingText(facts)});
    const struct {
        std::string_view label;
        bool happens;
        double azimuthDeg;
    } directions[] = {
        {"Moonrise", facts.moon->rise.has_value(), facts.moon->riseAzimuthDeg},
        {"Moonset", facts.moon->set.has_value(), facts.moon->setAzimuthDeg},
        {"Sunrise", facts.sun->rise.has_value(), facts.sun->riseAzimuthDeg},
        {"Sunset", facts.sun->set.has_value(), facts.sun->setAzimuthDeg},
    };
    for (SkyLine& line : lines) {
        for (const auto& direction : directions) {
            if (direction.happens && line.label == direction.label) {
                line.text += directionText(direction.azimuthDeg);
            }
        }
    }
    return lines;
}

// A fact a line; one too long for the row goes on after its last comma that fits, indented.
// The row after the last one printed.
int printFacts(const SkyFacts& facts, PlaceKey placeKey, std::string_view noPlace,
               console::Console& console) {
    console.setColour(colour::yellow);
    constexpr std::size_t width = lastCol - 2;
    int row = factsFirstRow;
    std::map<std::string, PrintedRow> printed;
    std::vector<SkyLine> besides;
    const std::string_view noPlaceSaying =
        placeKey == PlaceKey::shown ? noPlaceWithKeyText : noPlace;
    const auto printWhole = [&](const std::string& label, std::string text) {
        while (text.size() > width) {
            const std::size_t cut = text.rfind(", ", width);
            const std::size_t end = cut == std::string::npos ? width : cut + 1;
            printAt(row++, 2, text.substr(0, end), console);
            text = "    " + text.substr(end + (cut == std::string::npos ? 0 : 1));
        }
        printed[label] = {row, text.size() + 1};
        printAt(row++, 2, text, console);
    };
    for (const SkyLine& line : pageLines(facts)) {
        if (shortRowFactOf(line) != nullptr) {
            besides.push_back(line);
            continue;
        }
        printWhole(line.label,
                   line.label + ": " +
                       (line.text == noPlaceText ? std::string(noPlaceSaying) : line.text));
    }
    for (const SkyLine& line : besides) {
        const std::string text = line.label + ": " + line.text;
        const auto beside = printed.find(std::string(shortRowFactOf(line)->besideLabel));
        // One column apart from the line it goes beside, or on a row of its own.
        if (beside != printed.end() && beside->second.endCol + 2 + text.size() < lastCol) {
            printAt(beside->second.row, static_cast<int>(lastCol - text.size()), text, console);
        } else {
            printWhole(line.label, text);
        }
    }
    return row;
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
    const std::optional<UmbraOnDisk> umbra =
        facts.umbra ? std::optional<UmbraOnDisk>(UmbraOnDisk{
                          facts.umbra->directionUpDeg + (turnsDiskRound(facts, view) ? 180 : 0),
                          facts.umbra->centreDistance, facts.umbra->radius})
                    : std::nullopt;
    drawLitDisk(console.activePage(), {diskCentreXPx, diskCentreYPx, diskRadiusXPx},
                facts.litFraction, limbDeg, {colour::white, colour::darkGrey, colour::brown},
                umbra);
}

double plotXOf(const SkyFacts& facts, double unixSeconds) {
    const double fraction =
        (unixSeconds - facts.dayStartUnix) / (facts.dayEndUnix - facts.dayStartUnix);
    return plotLeftPx + fraction * (plotRightPx - plotLeftPx);
}

double plotYOf(double altitudeDeg) {
    return plotTopPx + (90 - altitudeDeg) / 180 * (plotBottomPx - plotTopPx);
}

// The sky's shades by the Sun's altitude: day, the civil, nautical and astronomical twilights,
// and night, drawn in the night's blue over more and more of the pixels.
enum class SkyShade { day, civil, nautical, astronomical, night };

SkyShade shadeAt(double sunAltitudeDeg) {
    if (sunAltitudeDeg >= astronomy::sunStandardAltitudeDeg) {
        return SkyShade::day;
    }
    const auto& depths = astronomy::twilightDepthsDeg;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        if (sunAltitudeDeg >= -depths[i]) {
            return static_cast<SkyShade>(i + 1);
        }
    }
    return SkyShade::night;
}

bool isShaded(SkyShade shade, int xPx, int yPx) {
    switch (shade) {
        case SkyShade::day:
            return false;
        case SkyShade::civil:
            return xPx % 2 == 0 && yPx % 2 == 0;
        case SkyShade::nautical:
            return (xPx + yPx) % 2 == 0;
        case SkyShade::astronomical:
            return xPx % 2 == 0 || yPx % 2 == 0;
        case SkyShade::night:
            return true;
    }
    return false;
}

void shadeColumn(SkyShade shade, int xPx, console::Page& page) {
    for (int yPx = plotTopPx; yPx <= plotBottomPx; ++yPx) {
        if (isShaded(shade, xPx, yPx)) {
            page.at(xPx, yPx) = colour::blue;
        }
    }
}

double unixAtPlotX(const SkyFacts& facts, double xPx) {
    return facts.dayStartUnix + (xPx - plotLeftPx) / (plotRightPx - plotLeftPx) *
                                    (facts.dayEndUnix - facts.dayStartUnix);
}

void shadeSky(const SkyFacts& facts, console::Console& console) {
    console::Page& page = console.activePage();
    for (int xPx = plotLeftPx; xPx <= plotRightPx; ++xPx) {
        shadeColumn(shadeAt(sunAltitudeAt(*facts.place, unixAtPlotX(facts, xPx + 0.5))), xPx, page);
    }
}

// The lines of the altitude scale every 30 degrees, dotted, with their labels left of the plot.
void drawAltitudeScale(console::Console& console) {
    console.setColour(colour::lightGrey);
    for (int altitude = -60; altitude <= 60; altitude += 30) {
        const int yPx = static_cast<int>(plotYOf(altitude));
        if (altitude != 0) {
            for (int xPx = plotLeftPx + 2; xPx < plotRightPx; xPx += 4) {
                console.setPixel(xPx, yPx, colour::lightGrey);
            }
        }
        std::string label = std::to_string(altitude);
        if (altitude > 0) {
            label.insert(label.begin(), '+');
        }
        const int row = yPx / 14 + 1;
        // Ending in the text column just left of the plot.
        printAt(row, plotLeftPx / 8 + 1 - static_cast<int>(label.size()), label, console);
    }
}

// A body's altitude through the day, every ten minutes.
template <typename AltitudeAt>
void drawCurve(const SkyFacts& facts, const AltitudeAt& altitudeAt, int ink,
               console::Console& console) {
    constexpr int steps = 144;
    double previousX = 0;
    double previousY = 0;
    for (int step = 0; step <= steps; ++step) {
        const double unixSeconds =
            facts.dayStartUnix + step * (facts.dayEndUnix - facts.dayStartUnix) / steps;
        const double xPx = plotXOf(facts, unixSeconds);
        const double yPx = plotYOf(altitudeAt(*facts.place, unixSeconds));
        if (step > 0) {
            console.line(previousX, previousY, xPx, yPx, ink);
        }
        previousX = xPx;
        previousY = yPx;
    }
}

// The disk's instant, dashed across the plot, where it falls in the day.
void markShownTime(const SkyFacts& facts, console::Console& console) {
    if (facts.diskUnix < facts.dayStartUnix || facts.diskUnix > facts.dayEndUnix) {
        return;
    }
    const double xPx = plotXOf(facts, facts.diskUnix);
    for (int yPx = plotTopPx + 1; yPx < plotBottomPx; yPx += 3) {
        console.setPixel(xPx, yPx, colour::lightCyan);
    }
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
    printAt(eventLetterRow, col, std::string(1, letter), console);
}

// A word of the plot's key in the colour it names, or after a swatch of the night's blue.
struct KeyWord {
    std::string_view swatch;
    std::string_view text;
    int colour;
};

// What the plot's colours are, in the row above it.
void printKey(console::Console& console) {
    constexpr std::string_view halfShaded = "\xB1 ";
    constexpr std::string_view shaded = "\xDB ";
    constexpr std::array<KeyWord, 6> words = {{
        {"", "Moon", colour::white},
        {"", "Sun", colour::yellow},
        {"", "R rise, S set, T transit", colour::lightRed},
        {"", "| the disk's time", colour::lightCyan},
        {halfShaded, "twilight", colour::lightGrey},
        {shaded, "night", colour::lightGrey},
    }};
    int col = 2;
    for (const KeyWord& word : words) {
        console.setColour(colour::blue);
        printAt(keyRow, col, word.swatch, console);
        col += static_cast<int>(word.swatch.size());
        console.setColour(word.colour);
        printAt(keyRow, col, word.text, console);
        col += static_cast<int>(word.text.size()) + 2;
    }
}

// The key goes in the row above the plot while the facts leave it free.
void drawPlot(const SkyFacts& facts, int firstFreeRow, console::Console& console) {
    shadeSky(facts, console);
    drawAltitudeScale(console);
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
    drawCurve(facts, sunAltitudeAt, colour::yellow, console);
    drawCurve(facts, moonAltitudeAt, colour::white, console);
    markShownTime(facts, console);
    const DayEvents& moon = *facts.moon;
    for (const ShownTime& rise : everyRise(moon)) {
        markEvent(facts, rise, 0, 'R', console);
    }
    markEvent(facts, moon.transit, moon.transitAltitudeDeg, 'T', console);
    for (const ShownTime& set : everySet(moon)) {
        markEvent(facts, set, 0, 'S', console);
    }
    if (firstFreeRow <= keyRow) {
        printKey(console);
    }
}

// The page of today shows the sky at the clock's time, another day's at its local noon.
std::optional<double> instantNowIfToday(const local_time::Zone& zone, std::int64_t day,
                                        const console::LocalTime& now) {
    if (calendar::dateToDaySerial(now.day, now.month, now.year) != day) {
        return std::nullopt;
    }
    return static_cast<double>(
        local_time::instantOfClockTime(zone, day, now.hour * 3600 + now.minute * 60 + now.second)
            .unixSeconds);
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
    const int firstFreeRow = printFacts(facts, placeKey, noPlace, console);
    // A date the clocks jumped over shows no other day's sky.
    if (!facts.dateSkipped) {
        drawDisk(facts, view, console);
    }
    if (facts.place && !facts.dateSkipped) {
        drawPlot(facts, firstFreeRow, console);
    }
    console.setColour(colour::lightGrey);
    printAt(25, 1, placeKey == PlaceKey::shown ? "Other keys return" : "Any key returns", console);
}

Screen skyPage(TidewellState& state, console::Console& console) {
    const PlaceKey placeKey = state.sky.keepPlace ? PlaceKey::shown : PlaceKey::none;
    const std::int64_t day = dayCountOf(state.date);
    drawSkyPage(skyFactsFor(state.sky.zone, state.sky.place, day,
                            instantNowIfToday(state.sky.zone, day, console.localTime())),
                state.sky.view, console, placeKey, state.sky.noPlace);
    const std::uint8_t key = console.waitKey();
    if (placeKey == PlaceKey::shown && (key == 'L' || key == 'l')) {
        askForPlace(state, console);
        return Screen::skyPage;
    }
    return Screen::chart;
}

}  // namespace tidewell
