// SPDX-License-Identifier: MIT
#pragma once

// Helpers shared by the scenario tests of the menu, the full-moon step and the printed list.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/enlarged_reader.hpp"
#include "testkit/screen_reader.hpp"
#include "testkit/test_names.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"

namespace tidewell_test {

inline constexpr int moonDayRow = 15;

inline CivilDate currentDate(const tidewell::TidewellState& state) {
    return {static_cast<int>(state.date.year), static_cast<int>(state.date.month),
            static_cast<int>(state.date.day)};
}

// A date as part of a test name: "2026_12_31".
inline std::string dateName(const CivilDate& date) {
    return testkit::testName(date.year) + "_" + std::to_string(date.month) + "_" +
           std::to_string(date.day);
}

// Types a date at the prompts, then the keys, and runs until the script runs dry or the
// program ends.
template <class Run>
console::ProgramExit runFrom(Run& run, const CivilDate& date, const std::string& keys) {
    run.host.type(dateKeys(date) + keys);
    return run.runScreens(tidewell::Screen::startUp);
}

// The chart's " Moon Day = " line as a page shows it.
inline std::string moonDayLine(const console::Page& page) {
    return testkit::readRow(page, moonDayRow, 1, 19);
}

// The moon-day line of the chart that typing the date at the prompts draws: a chart that a
// step or a jump reaches must read the same.
inline std::string moonDayLineOfTypedDate(const CivilDate& date) {
    auto typed = std::make_unique<TidewellRun>();
    runFrom(*typed, date, "");
    return moonDayLine(typed->console.page(0));
}

// Whether a moon-day line shows the day after a full moon, where F and every line of a printed
// list land: the full moon is reached 14.77 days after the new moon, so the day after it shows
// a moon day above that and at most one day more.
inline bool showsTheDayAfterAFullMoon(const std::string& line) {
    constexpr std::string_view label = " Moon Day = ";
    if (!line.starts_with(label)) {
        return false;
    }
    const double moonDay = std::stod(line.substr(label.size()));
    return moonDay > 14.76 && moonDay <= 15.77;
}

// The menu panel's clock: eight characters of scale 2 from (clockXPx, clockYPx).
inline constexpr int clockXPx = 230;
inline constexpr int clockYPx = 320;
inline constexpr int clockColour = 6;

inline std::string clockOn(const console::Page& page) {
    return testkit::readEnlargedText(page, clockXPx, clockYPx, 2, 8, clockColour);
}

// Looks at the screen whenever the key loop takes a key, whenever a picture is shown and
// whenever a list line is printed.
class WatchingHost : public hosts::HeadlessHost {
  public:
    struct KeyTaken {
        CivilDate date;
        std::string moonDayText;
    };

    std::optional<console::KeyEvent> pollKey() override {
        std::optional<console::KeyEvent> key = HeadlessHost::pollKey();
        if (key) {
            keysTaken.push_back({currentDate(*state), moonDayLine(console->visiblePage())});
        }
        return key;
    }

    void present(const console::Page& page, const console::Palette& palette,
                 const console::PixelRect& changed) override {
        HeadlessHost::present(page, palette, changed);
        const std::string clock = clockOn(page);
        if (clocksShown.empty() || clocksShown.back() != clock) {
            clocksShown.push_back(clock);
        }
        moonDayLinesShown.push_back(moonDayLine(page));
    }

    bool printLine(std::string_view line) override {
        shownWhilePrinting.push_back(moonDayLine(console->visiblePage()));
        return HeadlessHost::printLine(line);
    }

    // The moon-day lines of the pictures that showed a chart.
    std::vector<std::string> chartsShown() const {
        std::vector<std::string> charts;
        for (const std::string& line : moonDayLinesShown) {
            if (line.starts_with(" Moon Day = ")) {
                charts.push_back(line);
            }
        }
        return charts;
    }

    const console::Console* console = nullptr;
    const tidewell::TidewellState* state = nullptr;
    std::vector<KeyTaken> keysTaken;
    // Each clock text once, in the order shown.
    std::vector<std::string> clocksShown;
    std::vector<std::string> moonDayLinesShown;
    std::vector<std::string> shownWhilePrinting;
};

using WatchedRun = BasicTidewellRun<WatchingHost>;

inline std::unique_ptr<WatchedRun> watchedRun() {
    auto run = std::make_unique<WatchedRun>();
    run->host.console = &run->console;
    run->host.state = &run->state;
    return run;
}

// The date a step left, its texts, and the chart drawn again for it on page 0.
template <class Run>
void expectChartedDate(const Run& run, const CivilDate& expected, const std::string& yearText,
                       const std::string& monthName, double monthLength) {
    const tidewell::TidewellState& state = run.state;
    EXPECT_EQ(currentDate(state), expected);
    EXPECT_EQ(state.yearText, yearText);
    EXPECT_EQ(state.monthName(), monthName);
    EXPECT_EQ(state.monthLength(), monthLength);
    EXPECT_EQ(moonDayLine(run.console.page(0)), moonDayLineOfTypedDate(expected));
}

}  // namespace tidewell_test
