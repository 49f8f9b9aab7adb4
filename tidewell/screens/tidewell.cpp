// SPDX-License-Identifier: MIT
#include "tidewell/screens/tidewell.hpp"

#include "tidewell/screens/chart.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/full_moons.hpp"
#include "tidewell/screens/menu.hpp"
#include "tidewell/screens/month_page.hpp"
#include "tidewell/screens/quit.hpp"
#include "tidewell/screens/sky_page.hpp"
#include "tidewell/screens/title.hpp"

namespace tidewell {

Screen runScreen(Screen screen, TidewellState& state, console::Console& console) {
    // Each case hands back the screen function's own answer, so the order of screens is decided in
    // the screens and not here.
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
        case Screen::monthPage:
            return monthPage(state, console);
        case Screen::keyFallback:
            return keyFallback(console);
        case Screen::exitSequence:
            return exitSequence(console);
        // No function belongs to this value; it leaves the switch for the return below, which
        // answers finished again.
        case Screen::finished:
            break;
    }
    return Screen::finished;
}

void runTidewell(console::Console& console, TidewellState& state) {
    Screen screen = Screen::startUp;
    // A screen returns before the next one starts, so a long run doesn't deepen the call stack,
    // and what must outlast a screen travels in state. A screen may name itself as the next:
    // skyPage does so after L and is then drawn afresh.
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
    state.presetDate = date;
    // This rebinds the reference wrapper and copies no model, so the caller's moon has to live
    // until the run ends.
    state.moon = moon;
    state.sky = sky;
    runTidewell(console, state);
}

}  // namespace tidewell
