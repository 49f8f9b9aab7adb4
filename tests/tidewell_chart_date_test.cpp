// SPDX-License-Identifier: MIT
#include "tidewell/almanac/chart_date.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "tidewell/screens/state.hpp"

namespace tidewell {

// For the messages of failed comparisons.
std::ostream& operator<<(std::ostream& out, const ChartDate& date) {
    return out << date.year << "-" << date.month << "-" << date.day;
}

}  // namespace tidewell

namespace {

using tidewell::ChartDate;

struct StepCase {
    ChartDate from;
    int days = 0;
    ChartDate to;
};

// Calendar dates step by the calendar: over month ends, leap days and year ends, both ways.
TEST(ChartDate, CalendarDatesStepByTheCalendar) {
    const StepCase cases[] = {
        {{2024, 12, 31}, 1, {2025, 1, 1}},   {{2025, 1, 1}, -1, {2024, 12, 31}},
        {{2024, 2, 28}, 1, {2024, 2, 29}},   {{2024, 3, 1}, -1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},    {{1900, 2, 28}, 1, {1900, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},   {{2024, 1, 31}, 30, {2024, 3, 1}},
        {{2023, 12, 20}, 31, {2024, 1, 20}}, {{-1, 12, 31}, 1, {0, 1, 1}},
        {{1992, 12, 9}, 0, {1992, 12, 9}},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(tidewell::daysLater(c.from, c.days), c.to) << c.from << " + " << c.days;
    }
}

// Every calendar day of four centuries, stepped forward by each count of days up to two months,
// lands where std::chrono's calendar does.
TEST(ChartDate, ShortStepsForwardLandWhereTheCalendarDoes) {
    using namespace std::chrono;
    const sys_days first = sys_days(year{1899} / January / 1);
    const sys_days last = sys_days(year{2301} / January / 1);
    for (sys_days from = first; from < last; from += days{1}) {
        const year_month_day date(from);
        const ChartDate chartDate{static_cast<double>(static_cast<int>(date.year())),
                                  static_cast<double>(static_cast<unsigned>(date.month())),
                                  static_cast<double>(static_cast<unsigned>(date.day()))};
        for (int count = 0; count <= 64; ++count) {
            const year_month_day to(from + days{count});
            const ChartDate expected{static_cast<double>(static_cast<int>(to.year())),
                                     static_cast<double>(static_cast<unsigned>(to.month())),
                                     static_cast<double>(static_cast<unsigned>(to.day()))};
            ASSERT_EQ(tidewell::daysLater(chartDate, count), expected)
                << chartDate << " + " << count;
        }
    }
}

// A typed date with a fraction keeps its fraction: the day runs over into the next month by
// the month's length (31 for a month that is none of 1 to 12), and back below 1 to the last day
// of the month before.  A month past 12 starts the next year's January.
TEST(ChartDate, TypedFractionsStepByTheMonthsLength) {
    const StepCase cases[] = {
        {{2026, 2.5, 31}, 1, {2026, 3.5, 1}},  {{2026, 2.5, 30}, 1, {2026, 2.5, 31}},
        {{2026, 12.5, 31}, 1, {2027, 1, 1}},   {{2024, 3, 1.5}, -1, {2024, 2, 29}},
        {{2024, 3, 2.5}, -1, {2024, 3, 1.5}},  {{1995.5, 2, 28}, 1, {1995.5, 3, 1}},
        {{1995.5, 3, 1}, -1, {1995.5, 2, 28}}, {{2026, 1.5, 20}, 29, {2026, 2.5, 18}},
        {{2026, 6, 30.5}, 1, {2026, 7, 1.5}},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(tidewell::daysLater(c.from, c.days), c.to) << c.from << " + " << c.days;
    }
}

TEST(ChartDate, OnlyWholeDaysOfTheirMonthAreCalendarDates) {
    EXPECT_TRUE(tidewell::isCalendarDate({2024, 2, 29}));
    EXPECT_TRUE(tidewell::isCalendarDate({-32768, 1, 1}));
    EXPECT_FALSE(tidewell::isCalendarDate({2023, 2, 29}));
    EXPECT_FALSE(tidewell::isCalendarDate({2024, 4, 31}));
    EXPECT_FALSE(tidewell::isCalendarDate({2024, 2.5, 1}));
    EXPECT_FALSE(tidewell::isCalendarDate({2024, 2, 0}));
    EXPECT_FALSE(tidewell::isCalendarDate({2024, 13, 1}));
    EXPECT_FALSE(tidewell::isCalendarDate({1995.5, 1, 1}));
}

// The year's text is the typed answer until a step changes the year; then it is the number's
// text, with its leading blank.  The month's name comes from the date, or is the month as
// typed for a month that has no name.
TEST(ChartDate, AStepThatChangesTheYearGivesItsNumberText) {
    tidewell::TidewellState state;
    state.date = {2024, 12, 30};
    state.yearText = "2024";
    state.monthAnswer = "12";
    tidewell::moveDays(state, 1);
    EXPECT_EQ(state.yearText, "2024");
    EXPECT_EQ(state.monthName(), "December");
    tidewell::moveDays(state, 1);
    EXPECT_EQ(state.date, (ChartDate{2025, 1, 1}));
    EXPECT_EQ(state.yearText, " 2025");
    EXPECT_EQ(state.monthName(), "January");
    EXPECT_EQ(state.monthLength(), 31);
    tidewell::moveDays(state, -1);
    EXPECT_EQ(state.yearText, " 2024");

    state.date = {2026, 2.5, 31};
    state.monthAnswer = "2.5";
    tidewell::moveDays(state, 1);
    EXPECT_EQ(state.date, (ChartDate{2026, 3.5, 1}));
    EXPECT_EQ(state.monthName(), "2.5");
}

}  // namespace
