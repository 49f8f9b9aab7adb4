// SPDX-License-Identifier: MIT
#include "tidewell/screens/menu.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/enlarged_text.hpp"
#include "console/palette.hpp"
#include "console/strings.hpp"
#include "tidewell/screens/chart.hpp"
#include "tidewell/screens/full_moons.hpp"
#include "tidewell/screens/info_pages.hpp"

namespace tidewell {
namespace {

namespace colour = console::colour;

constexpr std::array<console::PlacedText, 5> panelTexts = {{
    {19, 5, "         MENU"},
    {20, 5, "N = +1 Day    I = Info"},
    {21, 5, "B = -1 Day    Q = Quit"},
    {22, 5, "F = Next Full Moon"},
    {23, 5, "P = Print Full Moons"},
}};

constexpr std::uint8_t fullBlock = 219;
constexpr std::uint8_t lowerHalfBlock = 220;

// The true Moon's panel names S, for the sky page, and M, for the month page, in its title row.
constexpr std::string_view trueMoonTitle = "MENU S = Sky M = Month";
enum class SkyKey { hidden, shown };

void drawMenuPanel(console::Console& console, SkyKey skyKey) {
    console.resetPalette();
    // The shadow along the top and right edges of the box; the top row overwrites the block
    // in row 18.
    console.setColour(colour::blue);
    for (int row = 18; row <= 23; ++row) {
        console.printLineAt(row, 28, std::string(1, static_cast<char>(fullBlock)));
    }
    console.printLineAt(18, 4, std::string(25, static_cast<char>(lowerHalfBlock)));
    console.setColour(colour::lightCyan);
    console.printLinesAt(panelTexts);
    if (skyKey == SkyKey::shown) {
        console.printLineAt(19, 5, trueMoonTitle);
    }
    console.box(15, 251, 215, 325, colour::lightCyan);
    console.line(15, 264, 215, 264, colour::lightCyan);
}

// Where P's lines went, when the printer is a file the user would not find otherwise: below
// the chart, right of the clock, the folder on one row and the file's name on the next.
void drawPrinterFile(console::Console& console) {
    const std::string file = console.host().printerFile();
    if (file.empty()) {
        return;
    }
    constexpr int col = 47;
    constexpr std::size_t width = 80 - col;
    constexpr std::string_view start = "Printed to ";
    const std::size_t nameStart = file.rfind('/') + 1;
    std::string folder = file.substr(0, nameStart);
    if (start.size() + folder.size() > width) {
        folder = "..." + folder.substr(folder.size() - (width - start.size() - 3));
    }
    console.setColour(colour::lightCyan);
    console.locate(24, col);
    console.print(std::string(start) + folder);
    console.locate(25, col);
    console.print(file.substr(nameStart, width));
}

// Only an ordinary key is upper-cased: the scan code of an extended key (code 0 first) stays as
// it is, so Ctrl+Left's "s" is not taken for an "S".
std::string upperCasedKey(const std::string& key) {
    return key.size() == 1 ? console::upperCase(key) : key;
}

// N and B: a day on or back.  At the edge of the years the moon model covers the date stays,
// with its chart and menu as shown, and the console beeps.
Screen stepOneDay(TidewellState& state, console::Console& console, int days) {
    if (!modelCoversDaysLater(state, days)) {
        console.beep();
        return Screen::menu;
    }
    moveDays(state, days);
    return Screen::chart;
}

Screen dispatch(const std::string& key, TidewellState& state, console::Console& console) {
    if (key == "N" || key == "B") {
        return stepOneDay(state, console, key == "N" ? 1 : -1);
    }
    if (key == "I") {
        // The pages end on page 0.  After a printing run the chart was on page 1, which they
        // cleared, so it is drawn again for the menu to show with.
        const bool chartOnPageZero = console.activePageIndex() == 0;
        showInformationPages(console);
        return chartOnPageZero ? Screen::menu : Screen::chart;
    }
    if (key == "F") {
        return Screen::nextFullMoon;
    }
    if (key == "P") {
        return Screen::printFullMoons;
    }
    if (key == "Q") {
        return Screen::exitSequence;
    }
    // The sky and month pages need the real Moon; with the mean month S and M are no commands.
    if (state.moon.get().knowsTheSky()) {
        if (key == "S") {
            return Screen::skyPage;
        }
        if (key == "M") {
            return Screen::monthPage;
        }
    }
    return Screen::keyFallback;
}

}  // namespace

Screen menuPanel(TidewellState& state, console::Console& console) {
    drawMenuPanel(console, state.moon.get().knowsTheSky() ? SkyKey::shown : SkyKey::hidden);
    if (state.printedSinceMenu) {
        drawPrinterFile(console);
        state.printedSinceMenu = false;
    }
    // The loop sleeps between passes until a key comes or the clock reaches its next second,
    // and draws the clock only when it reads differently.  The wait is measured before the time
    // is read: a second that turns between the two readings then wakes the loop early, not late.
    std::string drawnClock;
    for (;;) {
        const int untilNextSecondMs = console.msUntilNextTimeString();
        const std::string clockText = console.timeString();
        if (clockText != drawnClock) {
            console::drawEnlargedText(console, 230, 320, clockText, colour::brown, 2);
            drawnClock = clockText;
        }
        const std::string key = upperCasedKey(console.readKey());
        if (!key.empty()) {
            return dispatch(key, state, console);
        }
        console.idleUntilKey(untilNextSecondMs);
    }
}

}  // namespace tidewell
