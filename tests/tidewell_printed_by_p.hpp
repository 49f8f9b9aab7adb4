#pragma once

// What the full-moon list of the window prints, found by pressing P through the scripted host,
// for the command line's list to be held against.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_moon_reference.hpp"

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

// The first date from `from` on whose chart shows 0 days to the full moon.
inline CivilDate firstDateWithNoDaysToFullMoon(CivilDate from) {
    while (referenceDaysToFullMoon(from) != 0) {
        from = addDays(from, 1);
    }
    return from;
}

}  // namespace tidewell_test
