// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/clock.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/full_moons.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_printed_by_p.hpp"

namespace {

using tidewell::TypedDate;
using tidewell_test::CivilDate;
using tidewell_test::linesPrintedByP;

TypedDate typed(const CivilDate& date) {
    return {std::to_string(date.year), std::to_string(date.month), std::to_string(date.day)};
}

// The list as the command line computes it, from the state date entry leaves.
std::vector<std::string> listedLines(const std::optional<CivilDate>& date, int count) {
    tidewell::TidewellState state;
    tidewell::resetDate(state);
    if (date) {
        EXPECT_TRUE(tidewell::enterTypedDate(state, typed(*date)));
    } else {
        tidewell::enterComputersDate(state, console::dateString(tidewell_test::scenarioTime));
    }
    std::vector<std::string> lines;
    EXPECT_TRUE(tidewell::printFullMoonList(state, count, [&lines](const std::string& line) {
        lines.push_back(line);
        return true;
    }));
    return lines;
}

struct ListCase {
    std::string name;
    std::optional<CivilDate> date;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class FullMoonList : public testing::TestWithParam<std::tuple<ListCase, int>> {};

TEST_P(FullMoonList, GivesTheLinesPPrints) {
    const auto& [c, count] = GetParam();
    const std::vector<std::string> printed = linesPrintedByP(c.date, count);
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(listedLines(c.date, count), printed);
}

INSTANTIATE_TEST_SUITE_P(
    DatesAndCounts, FullMoonList,
    testing::Combine(testing::Values(ListCase{"AcrossTheYearEnd", CivilDate{2026, 12, 28}},
                                     ListCase{"From31January", CivilDate{2026, 1, 31}},
                                     ListCase{"From31JanuaryOfALeapYear", CivilDate{2024, 1, 31}},
                                     ListCase{"NoDaysToTheFullMoon",
                                              tidewell_test::noDaysToFullMoon},
                                     ListCase{"BeforeYearZero", CivilDate{-44, 3, 15}},
                                     ListCase{"ComputersDate", std::nullopt}),
                     testing::Values(1, 3, 200)),
    [](const testing::TestParamInfo<std::tuple<ListCase, int>>& info) {
        return std::get<0>(info.param).name + "_" + std::to_string(std::get<1>(info.param));
    });

// Far past the 32767 that the question of P can take, each line stays a calendar date a lunation
// after the one before, or a day after it where a step ended just short of a full moon (as on
// 2 October 2191, whose chart is still less than a day before it).
TEST(FullMoonList, GoesOnPastTheLongestAnswerOfTheQuestion) {
    constexpr int count = 40'000;
    const CivilDate start{2026, 1, 31};
    const std::vector<std::string> lines = listedLines(start, count);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              linesPrintedByP(start, 3));
    CivilDate previous = tidewell_test::dateOfListLine(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const CivilDate date = tidewell_test::dateOfListLine(lines[i]);
        ASSERT_EQ(lines[i], tidewell_test::referenceListLine(date)) << "line " << i + 1;
        const int days = tidewell_test::daysBetween(previous, date);
        ASSERT_TRUE(days == 1 || days == 29 || days == 30)
            << "line " << i + 1 << ": " << days << " days on";
        previous = date;
    }
}

TEST(FullMoonList, StopsAtAPrinterFault) {
    tidewell::TidewellState state;
    tidewell::resetDate(state);
    ASSERT_TRUE(tidewell::enterTypedDate(state, {"2026", "3", "1"}));
    int printed = 0;
    EXPECT_FALSE(tidewell::printFullMoonList(
        state, 10, [&printed](const std::string&) { return ++printed < 3; }));
    EXPECT_EQ(printed, 3);
}

// A moon whose next full moon is always three days on, at a time of day the line names.
class EveryThirdDayMoon final : public tidewell::MoonModel {
  public:
    tidewell::MoonFacts factsOn(const tidewell::ChartDate&) const override { return {14.5, 2}; }
    tidewell::FullMoonStop nextFullMoonAfter(const tidewell::ChartDate&) const override {
        return {3, " at 20:17 CET", std::nullopt};
    }
    std::string_view name() const override { return "every third day"; }
};

// Another moon model plugs in with no change to the steps: the dates and the line endings are
// its own, in the list of the command line and in the printing run of P alike.
TEST(FullMoonList, AnotherMoonModelGivesTheStopsAndTheLineEndings) {
    const EveryThirdDayMoon moon;
    const std::vector<std::string> expected = {
        "Full Moon -  2  January  2027  at 20:17 CET",
        "Full Moon -  5  January  2027  at 20:17 CET",
    };
    tidewell::TidewellState state;
    state.moon = moon;
    tidewell::resetDate(state);
    ASSERT_TRUE(tidewell::enterTypedDate(state, {"2026", "12", "30"}));
    std::vector<std::string> lines;
    EXPECT_TRUE(tidewell::printFullMoonList(state, 2, [&lines](const std::string& line) {
        lines.push_back(line);
        return true;
    }));
    EXPECT_EQ(lines, expected);

    auto run = std::make_unique<tidewell_test::TidewellRun>();
    run->state.moon = moon;
    run->host.type(tidewell_test::dateKeys({2026, 12, 30}) + "P2\n");
    run->run();
    EXPECT_EQ(run->host.printedLines(), expected);
    EXPECT_EQ(run->state.date, (tidewell::ChartDate{2027, 1, 5}));
}

}  // namespace
