// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tidewell/almanac/chart_date.hpp"

namespace tidewell {

// What a moon model tells about one date.
struct MoonFacts {
    // The Moon's age in days since new moon, on the chart's scale from 0 at new moon through
    // 14.7653 at full moon to 29.5306; a model may go slightly outside it (the mean month gives
    // -1 < moonDay <= 29.5306), and the chart takes any such value.
    double moonDay = 0;
    // Whole days from the date to the next full moon, 0 to 30; none where that full moon lies
    // beyond the years the model covers.
    std::optional<int> daysToFullMoon = 0;
};

// The instant of a full moon, for a model that knows it: what the list's calendar file and
// JSON give beside the date.
struct FullMoonInstant {
    std::int64_t unixSeconds = 0;          // UTC, at the minute the list line shows
    std::int32_t utcOffsetSeconds = 0;     // of the local time the list shows
    std::int64_t computedUnixSeconds = 0;  // UTC, the computed instant to the second
    // The kind of the lunar eclipse at this full moon ("total", "partial", "penumbral"); empty
    // for none.
    std::string_view eclipse{};
};

// The farthest a full-moon step moves the date: a month and a day, with a day to spare.
inline constexpr int mostDaysAhead = 32;

// Where F and P move the date from a chart: the date of the next full moon that the printed
// list names, and what its line ends with.
struct FullMoonStop {
    // Whole days from the charted date to the listed date, 1 to mostDaysAhead.
    int daysAhead = 1;
    // Appended to the list line after the year, such as " at 20:17 CET"; empty for none.
    std::string lineEnding;
    // The full moon's instant; none for a model that gives only the day.
    std::optional<FullMoonInstant> instant;
};

// The years a moon model holds for, first and last.
struct CoveredYears {
    int first = 0;
    int last = 0;
};

// The source of every moon fact that the chart, F and P show: the moon day, the days to the
// full moon and the date that the full-moon steps move to.  One model is chosen for a run and
// the screens reach it through the state; the chart draws whatever values it gives, so another
// model plugs in without any change to the drawing.  A model holds no state of its own and
// takes any date, also one that no calendar has.
class MoonModel {
  public:
    virtual ~MoonModel() = default;
    virtual MoonFacts factsOn(const ChartDate& date) const = 0;
    virtual FullMoonStop nextFullMoonAfter(const ChartDate& date) const = 0;
    // The row-16 line of a date with its moon day ("Full Moon! Do not plant today." and the
    // like): the mean month's moon-day rules unless a model knows the phases' own dates.
    virtual std::string_view phaseMessageOn(const ChartDate& date, double moonDay) const;
    // The eclipse line of a date ("Total eclipse of the Moon!"), empty on other dates: the two
    // fixed dates unless a model knows the real eclipses.
    virtual std::string_view eclipseLineOn(const ChartDate& date) const;
    // What the files it makes and the messages at its edge call it, such as "true Moon".
    virtual std::string_view name() const = 0;
    // Whether the chart's seasons are the real sky's, in local time, rather than the almanac's
    // fixed days.
    virtual bool hasRealSeasons() const { return false; }
    // The years the model's facts hold for; none for a model that holds for every year.
    virtual std::optional<CoveredYears> coveredYears() const { return std::nullopt; }
    // Whether the model knows the real sky, which the sky page shows.
    virtual bool knowsTheSky() const { return false; }

    // Whether the model's facts hold for a year: the prompts refuse the other years, and N, B,
    // F and P stop before them.  No year that is no number is covered.
    bool coversYear(double year) const {
        const std::optional<CoveredYears> covered = coveredYears();
        return !covered || (year >= covered->first && year <= covered->last);
    }
};

}  // namespace tidewell
