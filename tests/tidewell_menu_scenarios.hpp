#pragma once

// Helpers shared by the scenario tests of the menu, the full-moon step and the printed list.

#include <string>

#include <gtest/gtest.h>

#include "console/number_text.hpp"
#include "console/page.hpp"
#include "console/program_exit.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"
#include "tidewell_moon_reference.hpp"

namespace tidewell_test {

inline constexpr int moonDayRow = 15;

inline CivilDate currentDate(const tidewell::TidewellState& state) {
    return {static_cast<int>(state.year), static_cast<int>(state.month),
            static_cast<int>(state.day)};
}

// Types a date at the prompts, then the keys, and runs until the script runs dry or the
// program ends.
template <class Run>
console::ProgramExit runFrom(Run& run, const CivilDate& date, const std::string& keys) {
    run.host.type(dateKeys(date) + keys);
    return run.runScreens(tidewell::Screen::startUp);
}

// The chart's " Moon Day = " line as a page shows it, and as it must read for a date.
inline std::string moonDayLine(const console::Page& page) {
    return testkit::readRow(page, moonDayRow, 1, 19);
}

inline std::string expectedMoonDayLine(const CivilDate& date) {
    return " Moon Day = " + console::formatNumber("##.####", referenceMoonDay(date));
}

// The date a step left, its texts, and the chart drawn again for it on page 0.
template <class Run>
void expectChartedDate(const Run& run, const CivilDate& expected, const std::string& yearText,
                       const std::string& monthName, double monthLength) {
    const tidewell::TidewellState& state = run.state;
    EXPECT_EQ(currentDate(state), expected);
    EXPECT_EQ(state.yearText, yearText);
    EXPECT_EQ(state.monthName, monthName);
    EXPECT_EQ(state.monthLength, monthLength);
    EXPECT_EQ(state.dayCount, julianDayNumber(expected));
    EXPECT_EQ(moonDayLine(run.console.page(0)), expectedMoonDayLine(expected));
}

}  // namespace tidewell_test
