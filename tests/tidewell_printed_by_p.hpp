// SPDX-License-Identifier: MIT
#pragma once

// What the full-moon list of the window prints, found by pressing P through the headless host,
// for the command line's list to be held against.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"

namespace tidewell_test {

// The lines that P answered with `count` prints from the chart of a date typed at the prompts,
// or from the chart of the computer's date (Enter alone at the year prompt) for no date.
inline std::vector<std::string> linesPrintedByP(const std::optional<CivilDate>& date, int count,
                                                const console::LocalTime& clock = scenarioTime) {
    auto run = std::make_unique<TidewellRun>();
    run->host.setLocalTime(clock);
    run->host.type((date ? dateKeys(*date) : "\n") + "P" + std::to_string(count) + "\n");
    run->run();
    return run->host.printedLines();
}

// 22 December 2026 has moon day 14.127357, less than a day before the full moon: its chart
// shows 0 days to it.
inline constexpr CivilDate noDaysToFullMoon{2026, 12, 22};

}  // namespace tidewell_test
