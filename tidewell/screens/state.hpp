// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tidewell/almanac/chart_date.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/moon/place.hpp"

namespace tidewell {

// Words in the moon icon buffer: room for the 25 x 21 capture with plenty to spare.
inline constexpr std::size_t moonIconWords = 801;
using MoonIcon = std::array<std::uint16_t, moonIconWords>;

// A date as the user types it at the year, month and day prompts.
struct TypedDate {
    std::string year;
    std::string month;
    std::string day;
    bool operator==(const TypedDate&) const = default;
};

// What Tidewell's screens hand on to each other during a run.  Whatever one screen alone needs
// lives in that screen.
struct TidewellState {
    // The current date: whole numbers in normal use, but a typed 2.5 stays 2.5.  Date entry
    // sets it; the day steps, F and P move it (moveDays).
    ChartDate date;
    // The year as typed, or the number text of the year after a step changed it.
    std::string yearText;
    // The month as typed, which names a month that has no name of its own.
    std::string monthAnswer;

    // A date given on the command line, which the first date entry takes instead of asking.
    std::optional<TypedDate> presetDate;
    // The moon model of the run, chosen before it starts.
    std::reference_wrapper<const MoonModel> moon = meanMoon();
    // The place and the view of the true Moon's run.
    SkySetting sky;

    // List lines of P still to print; a printing run goes on while above 0.
    std::int16_t fullMoonsLeft = 0;
    // P printed lines since the menu was last drawn, which then says where they went.
    bool printedSinceMenu = false;

    // Captured once at start-up, placed on the orbit by exclusive-or.
    MoonIcon moonIcon{};

    // The month's name in the month table, or the month as typed for one that is none of 1
    // to 12; the days of the month.
    std::string monthName() const;
    double monthLength() const { return monthLengthOf(date); }
    DateTexts texts() const { return {monthName(), yearText}; }
};

// Moves the current date some days on (back for a negative count); a year that changes takes
// the number text as its year text.
void moveDays(TidewellState& state, int days);

}  // namespace tidewell
