// SPDX-License-Identifier: MIT
#include "tidewell/tidewell.hpp"

#include "tidewell/chart.hpp"
#include "tidewell/date_entry.hpp"
#include "tidewell/full_moons.hpp"
#include "tidewell/menu.hpp"
#include "tidewell/quit.hpp"
#include "tidewell/sky_page.hpp"
#include "tidewell/title.hpp"

namespace tidewell {

// Runs the program as a loop over screens. Each screen function does its work on the console, most
// of them on the shared state too, and returns the screen to run next, so the order of screens is
// decided by the screens themselves. The loop begins at startUp and stops at finished; the other
// overloads only prepare a state and hand it to that loop.
Screen runScreen(Screen screen, TidewellState& state, console::Console& console) {
    switch (screen) {
        case Screen::startUp:
            return startUp(state, console);
        case Screen::dateEntry:
            return dateEntry(state, console);
        case Screen::chart:
            return drawChart(state, console);
        case Screen::menu:
            return menuPanel(state, console);
        case Screen::nextFullMoon:
            return nextFullMoon(state, console);
        case Screen::printFullMoons:
            return printFullMoons(state, console);
        case Screen::skyPage:
            return skyPage(state, console);
        case Screen::keyFallback:
            return keyFallback(console);
        case Screen::exitSequence:
            return exitSequence(console);
        // Has no screen to run, so it falls out of the switch and is returned unchanged.
        case Screen::finished:
            break;
    }
    return Screen::finished;
}

void runTidewell(console::Console& console, TidewellState& state) {
    Screen screen = Screen::startUp;
    while (screen != Screen::finished) {
        screen = runScreen(screen, state, console);
    }
    // The console's program end shows the last picture of the exit sequence, all black.
    console.end();
}

void runTidewell(console::Console& console) {
    TidewellState state;
    runTidewell(console, state);
}

void runTidewell(console::Console& console, const std::optional<TypedDate>& date,
                 const MoonModel& moon, const SkySetting& sky) {
    TidewellState state;
    // Must be set before the loop starts, because date entry runs inside it.
    state.presetDate = date;
    // Rebinds the reference without copying the model, so the caller's model must outlive the run.
    state.moon = moon;
    state.sky = sky;
    runTidewell(console, state);
}

}  // namespace tidewell
