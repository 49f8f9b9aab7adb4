// SPDX-License-Identifier: MIT
// The chart's calendar values for every day from year -32768 to 9999, against the standard
// library's calendar: day count (the day serial, day 0 of each month included), day of the year,
// days left in it, weekday name, and the month length and leap flag that the date stepping
// relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tidewell/almanac/almanac.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/state.hpp"

namespace {

namespace chrono = std::chrono;

// Days from 1 January 1970 (the calendar types' origin) to the Julian Day Number.
constexpr std::int64_t unixEpochSerial = 2440588;
// The Gregorian calendar repeats every 400 years; the calendar types start at year -32767.
constexpr int repeatYears = 400;
constexpr std::int64_t daysPerRepeat = 146097;
constexpr int firstYear = -32768;
constexpr int lastYear = 9999;

constexpr std::array<std::string_view, 7> weekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

// Counts the days on which some value disagrees and describes the first of them.
struct Mismatches {
    long count = 0;
    std::string first;

    void note(bool agrees, std::string_view what, int day, int month, int year) {
        if (agrees) {
            return;
        }
        if (count++ == 0) {
            std::ostringstream out;
            out << what << " on " << day << "." << month << "." << year;
            first = out.str();
        }
    }
};

// Mismatches and the number of days checked in a run of years.
struct SweepResult {
    Mismatches mismatches;
    long days = 0;
};

// The calendar types give each month's first day; the days after it are counted on from there,
// so the sweep stays quick in a debug build.
SweepResult sweepYears(int from, int to) {
    SweepResult result;
    Mismatches& mismatches = result.mismatches;
    tidewell::TidewellState state;
    for (int y = from; y <= to; ++y) {
        const bool shifted = y < static_cast<int>(chrono::year::min());
        const chrono::year year{shifted ? y + repeatYears : y};
        const std::int64_t shift = shifted ? daysPerRepeat : 0;
        const int yearLength = year.is_leap() ? 366 : 365;
        state.date.year = y;
        int expectedDayOfYear = 0;
        for (int m = 1; m <= 12; ++m) {
            const chrono::month month{static_cast<unsigned>(m)};
            const int length = static_cast<int>(unsigned{(year / month / chrono::last).day()});
            const chrono::sys_days first{year / month / 1};
            const std::int64_t firstSerial = first.time_since_epoch().count() + unixEpochSerial;
            unsigned expectedWeekday = chrono::weekday{first}.c_encoding();
            state.date.month = m;
            mismatches.note(state.monthLength() == length, "month length", 0, m, y);
            mismatches.note(tidewell::isLeapYear(y) == (yearLength == 366), "leap year", 0, m, y);
            // Day 0 is the day before the first.
            mismatches.note(tidewell::dayCountOf(y, m, 0) == firstSerial - 1 - shift, "day 0", 0, m,
                            y);
            for (int d = 1; d <= length; ++d) {
                ++expectedDayOfYear;
                const tidewell::ChartFacts facts = tidewell::chartFactsFor(
                    {static_cast<double>(y), static_cast<double>(m), static_cast<double>(d)}, {},
                    tidewell::meanMoon());
                const int dayOfYear = facts.dayOfYear;
                const int daysLeft = facts.daysLeftInYear;
                mismatches.note(tidewell::dayCountOf(y, m, d) == firstSerial + d - 1 - shift,
                                "day count", d, m, y);
                mismatches.note(dayOfYear == expectedDayOfYear, "day of year", d, m, y);
                mismatches.note(daysLeft == yearLength - expectedDayOfYear, "days left", d, m, y);
                mismatches.note(tidewell::weekdayNameFor(tidewell::weekdayNumberFor(y, m, d)) ==
                                    weekdayNames[expectedWeekday],
                                "weekday", d, m, y);
                expectedWeekday = (expectedWeekday + 1) % 7;
                ++result.days;
            }
        }
    }
    return result;
}

TEST(CalendarSweep, EveryDayAgreesWithTheStandardCalendar) {
    // Blocks of years run side by side; the first mismatch reported is the earliest one.
    constexpr int blockYears = 2000;
    std::vector<std::future<SweepResult>> blocks;
    for (int from = firstYear; from <= lastYear; from += blockYears) {
        blocks.push_back(std::async(std::launch::async, sweepYears, from,
                                    std::min(from + blockYears - 1, lastYear)));
    }
    long mismatchCount = 0;
    std::string firstMismatch;
    long days = 0;
    for (std::future<SweepResult>& block : blocks) {
        const SweepResult result = block.get();
        if (mismatchCount == 0) {
            firstMismatch = result.mismatches.first;
        }
        mismatchCount += result.mismatches.count;
        days += result.days;
    }
    EXPECT_EQ(mismatchCount, 0) << firstMismatch;
    // 42768 years of 365 days, with 97 leap days in every 400 years (the range is 106 whole
    // repeats and 368 years more, which hold 89 leap days).
    EXPECT_EQ(days, 42768L * 365 + 106 * 97 + 89);
}

}  // namespace
