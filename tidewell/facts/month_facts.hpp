// SPDX-License-Identifier: MIT
#pragma once

// What the month page of the true Moon shows: each day of a month with the Moon's lit part at
// local noon, the principal phases at their local minutes, the lunar eclipses, and where each
// day stands in a calendar grid of weeks.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <string>
#include "astronomy/lunar_eclipse.hpp"
#include "astronomy/moon_apsides.hpp"
#include "astronomy/moon_phases.hpp"
#include "local_time/zone.hpp"
#include "tidewell/almanac/almanac.hpp"

namespace tidewell {

// A principal phase on its local date, at its local minute.
struct PhaseMark {
    astronomy::Phase phase = astronomy::Phase::newMoon;
    int hour = 0;
    int minute = 0;
};

struct MonthDay {
    int day = 1;
    int week = 0;            // the grid's row, 0 for the week of the 1st
    int column = 0;          // 0 for the week's first day
    double litFraction = 0;  // at local noon
    bool waxing = false;
    std::optional<PhaseMark> phase;
    std::optional<astronomy::EclipseKind> eclipse;  // at that day's full moon
    std::optional<astronomy::Apsis> apsis;          // the Moon at its least or greatest distance
};

struct MonthFacts {
    int year = 2000;
    int month = 1;
    Weekday firstWeekday = Weekday::monday;  // the grid's first column
    int weeks = 0;                           // rows of the grid, 4 to 6
    std::vector<MonthDay> days;              // the 1st to the last, in order
    // The zone's abbreviation at the middle of the month, which the phases' times are in.
    std::string zone;
};

MonthFacts monthFactsFor(const local_time::Zone& zone, int year, int month, Weekday firstWeekday);

// The short name a grid's column heads with, "Mon" for Monday.
std::string_view weekdayHeading(Weekday weekday);
// The short name of a phase on the page: "New", "1st", "Full", "Last".
std::string_view phaseMarkName(astronomy::Phase phase);
// The short name of a perigee or an apogee on the page: "Per", "Apo".
std::string_view apsisMarkName(astronomy::Apsis apsis);

}  // namespace tidewell
