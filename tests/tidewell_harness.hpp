// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string>

#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/page.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/tidewell.hpp"

namespace tidewell_test {

// The clock every scenario starts from: the computer's date is "12-22-2026".
inline constexpr console::LocalTime scenarioTime{2026, 12, 22, 12, 0, 0, 0};

// One Tidewell run on a headless host.  Type the keys into `host`, run, then look at `state`
// and the pages.  It holds several screen pages (about a megabyte), so keep it on the heap.
// HostType is the headless host or a test's own host derived from it (one that looks at the
// screen while the program waits for a key, say).
template <class HostType>
struct BasicTidewellRun {
    HostType host;
    console::Console console{host};
    tidewell::TidewellState state;
    // The screen that would have run next when runScreens stopped before it.
    tidewell::Screen nextScreen = tidewell::Screen::startUp;

    BasicTidewellRun() { host.setLocalTime(scenarioTime); }

    // The whole program, until it ends or the script runs dry at a key wait.
    console::ProgramExit run() {
        return testkit::runProgram(
            console, [this](console::Console& c) { tidewell::runTidewell(c, state); });
    }

    // The chain of screens from `first` on, stopping before `stopAt` runs, when the chain
    // finishes or when the script runs dry; nextScreen tells where it stopped.
    console::ProgramExit runScreens(tidewell::Screen first,
                                    tidewell::Screen stopAt = tidewell::Screen::finished) {
        nextScreen = first;
        return testkit::runProgram(console, [this, stopAt](console::Console& c) {
            while (nextScreen != stopAt && nextScreen != tidewell::Screen::finished) {
                nextScreen = tidewell::runScreen(nextScreen, state, c);
            }
        });
    }

    // What a user reads on a text row of a page, trailing blanks removed.
    std::string row(int row, int page = 0) const {
        return testkit::readRowTrimmed(console.page(page), row);
    }
    // Columns col to col + length - 1 of a row.
    std::string text(int row, int col, int length, int page = 0) const {
        return testkit::readRow(console.page(page), row, col, col + length - 1);
    }
    bool allBlack(int page = 0) const {
        const auto& pixels = console.page(page).pixels;
        return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; });
    }
};

using TidewellRun = BasicTidewellRun<hosts::HeadlessHost>;

}  // namespace tidewell_test
