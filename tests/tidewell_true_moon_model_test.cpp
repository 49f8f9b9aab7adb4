// SPDX-License-Identifier: MIT
// The true Moon as the run's moon model: its facts, and F, P, the list and the prompts with it.
// The expected instants are those of the PyEphem table in tests/data (UTC): 24 December 2026
// 01:28:09, 22 January 2027 12:17:18, 20 February 2027 23:23:34, 22 March 2027 10:43:43; in
// Berlin one hour later, so the February full moon falls on the 21st there.

#include "tidewell/moon/true_moon_model.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/full_moons.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_menu_scenarios.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell::Screen;
using tidewell_test::CivilDate;
using tidewell_test::currentDate;
using tidewell_test::dateKeys;
using tidewell_test::moonDayLine;
using tidewell_test::runFrom;
using tidewell_test::TidewellRun;
using tidewell_test::zoneNamed;

constexpr const char* berlin = "Europe/Berlin";
const CivilDate fullMoonOfDecember2026{2026, 12, 24};

// The true Moon in Berlin's local time, which these tests follow.
const tidewell::TrueMoon& berlinMoon() {
    static const tidewell::TrueMoon model(zoneNamed(berlin));
    return model;
}

tidewell::ChartDate chartDate(const CivilDate& date) {
    return {static_cast<double>(date.year), static_cast<double>(date.month),
            static_cast<double>(date.day)};
}

std::unique_ptr<TidewellRun> trueMoonRun() {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = berlinMoon();
    return run;
}

double moonDayOnScreen(const TidewellRun& run, int page = 0) {
    return std::stod(
        moonDayLine(run.console.page(page)).substr(std::string(" Moon Day = ").size()));
}

// The chart of a date as typing it draws it in true-Moon mode.
std::string trueMoonDayLineOfTypedDate(const CivilDate& date) {
    auto typed = trueMoonRun();
    runFrom(*typed, date, "");
    return moonDayLine(typed->console.page(0));
}

TEST(TrueMoonModel, FullMoonDayAndTheDaysAroundIt) {
    struct Case {
        CivilDate date;
        int daysToFullMoon = 0;
    };
    const Case cases[] = {
        {{2026, 12, 23}, 1}, {fullMoonOfDecember2026, 0}, {{2026, 12, 25}, 28},
        {{2027, 2, 20}, 1},  {{2027, 2, 21}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tidewell_test::dateName(c.date));
        const tidewell::MoonFacts facts = berlinMoon().factsOn(chartDate(c.date));
        EXPECT_EQ(facts.daysToFullMoon, c.daysToFullMoon);
        if (c.daysToFullMoon == 0) {
            EXPECT_GE(facts.moonDay, 14.0);
            EXPECT_LT(facts.moonDay, 16.0);
        }
    }
}

TEST(TrueMoonModel, StopsAtTheNextFullMoonsLocalDateWithItsTime) {
    struct Case {
        CivilDate from;
        int daysAhead = 0;
        std::string lineEnding;
    };
    const Case cases[] = {
        {{2026, 12, 20}, 4, " at 02:28 CET"},
        {fullMoonOfDecember2026, 29, " at 13:17 CET"},
        {{2027, 1, 31}, 21, " at 00:24 CET  penumbral eclipse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tidewell_test::dateName(c.from));
        const tidewell::FullMoonStop stop = berlinMoon().nextFullMoonAfter(chartDate(c.from));
        EXPECT_EQ(stop.daysAhead, c.daysAhead);
        EXPECT_EQ(stop.lineEnding, c.lineEnding);
    }
}

// 31 December 1994 did not happen in Kiritimati: its chart says so where the phase is told,
// and the day before has its phase line as any other day.
TEST(TrueMoonModel, TheChartOfASkippedDateSaysItDidNotHappen) {
    const tidewell::TrueMoon kiritimati(zoneNamed("Pacific/Kiritimati"));
    const tidewell::ChartDate skipped{1994, 12, 31};
    EXPECT_EQ(kiritimati.phaseMessageOn(skipped, kiritimati.factsOn(skipped).moonDay),
              tidewell::skippedDateLine);
    const tidewell::ChartDate before{1994, 12, 30};
    EXPECT_NE(kiritimati.phaseMessageOn(before, kiritimati.factsOn(before).moonDay),
              tidewell::skippedDateLine);
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = kiritimati;
    runFrom(*run, {1994, 12, 31}, "");
    EXPECT_EQ(testkit::readRowTrimmed(run->console.page(0), 16, 2, 40), tidewell::skippedDateLine);
}

TEST(TrueMoonModel, CoversTheYearsOfItsDeltaT) {
    EXPECT_TRUE(berlinMoon().coversYear(-1999));
    EXPECT_TRUE(berlinMoon().coversYear(3000));
    EXPECT_FALSE(berlinMoon().coversYear(-2000));
    EXPECT_FALSE(berlinMoon().coversYear(3001));
    EXPECT_TRUE(tidewell::meanMoon().coversYear(9999));
}

struct FCase {
    CivilDate start;
    CivilDate expected;
    std::string yearText;
    std::string monthName;
};

class TrueMoonF : public testing::TestWithParam<FCase> {};

TEST_P(TrueMoonF, ShowsTheChartOfTheNextFullMoonsOwnDay) {
    const FCase& c = GetParam();
    auto run = trueMoonRun();
    runFrom(*run, c.start, "F");
    ASSERT_EQ(run->nextScreen, Screen::menu);
    EXPECT_EQ(currentDate(run->state), c.expected);
    EXPECT_EQ(run->state.yearText, c.yearText);
    EXPECT_EQ(run->state.monthName(), c.monthName);
    EXPECT_EQ(moonDayLine(run->console.page(0)), trueMoonDayLineOfTypedDate(c.expected));
    EXPECT_GE(moonDayOnScreen(*run), 14.0);
    EXPECT_LT(moonDayOnScreen(*run), 16.0);
    EXPECT_EQ(run->text(16, 1, 31), " Full Moon! Do not plant today.");
    EXPECT_TRUE(run->host.printedLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, TrueMoonF,
    testing::Values(FCase{{2026, 12, 20}, fullMoonOfDecember2026, "2026", "December"},
                    // From the full moon's own day on to the next one, across the end of the year.
                    FCase{fullMoonOfDecember2026, {2027, 1, 22}, " 2027", "January"},
                    // 23:23 UTC on 20 February is the 21st in Berlin.
                    FCase{{2027, 1, 31}, {2027, 2, 21}, "2027", "February"}),
    [](const auto& info) { return tidewell_test::dateName(info.param.start); });

const std::vector<std::string> threeFullMoonsFrom24December2026 = {
    "Full Moon -  22  January  2027  at 13:17 CET",
    "Full Moon -  21  February  2027  at 00:24 CET  penumbral eclipse",
    "Full Moon -  22  March  2027  at 11:44 CET",
};

TEST(TrueMoonP, ListsTheFullMoonsFWouldReachFromAFullMoonsOwnDay) {
    auto run = trueMoonRun();
    runFrom(*run, fullMoonOfDecember2026, "P3\n");
    ASSERT_EQ(run->nextScreen, Screen::menu);
    EXPECT_EQ(run->host.printedLines(), threeFullMoonsFrom24December2026);
    EXPECT_EQ(currentDate(run->state), (CivilDate{2027, 3, 22}));
    EXPECT_EQ(moonDayLine(run->console.page(1)), trueMoonDayLineOfTypedDate({2027, 3, 22}));
}

TEST(TrueMoonP, ListsAcrossTheYearEnd) {
    auto run = trueMoonRun();
    runFrom(*run, {2026, 12, 20}, "P2\n");
    ASSERT_EQ(run->nextScreen, Screen::menu);
    EXPECT_EQ(run->host.printedLines(),
              (std::vector<std::string>{"Full Moon -  24  December  2026  at 02:28 CET",
                                        "Full Moon -  22  January  2027  at 13:17 CET"}));
    EXPECT_EQ(currentDate(run->state), (CivilDate{2027, 1, 22}));
    EXPECT_EQ(run->state.yearText, " 2027");
}

TEST(TrueMoonList, PrintsTheLinesPPrints) {
    tidewell::TidewellState state;
    state.moon = berlinMoon();
    tidewell::resetDate(state);
    ASSERT_TRUE(tidewell::enterTypedDate(state, {"2026", "12", "24"}));
    std::vector<std::string> lines;
    ASSERT_TRUE(tidewell::printFullMoonList(state, 3, [&lines](const std::string& line) {
        lines.push_back(line);
        return true;
    }));
    EXPECT_EQ(lines, threeFullMoonsFrom24December2026);
}

// The charts of a full moon's day, and of one that is a day later in Berlin than in UTC, with
// the menu and the scenarios' clock; the web page's tests compare its screen with them too.
TEST(TrueMoonChart, MatchesItsGoldenImage) {
    for (const CivilDate& date : {fullMoonOfDecember2026, CivilDate{2027, 2, 21}}) {
        auto run = trueMoonRun();
        runFrom(*run, date, "");
        ASSERT_EQ(run->nextScreen, Screen::menu);
        testkit::expectMatchesGolden(run->console.page(0), run->console.palette(),
                                     "true_moon_chart_menu_" + tidewell_test::dateName(date));
    }
}

// At the edge of the years the true Moon covers, N, B and F leave the date and its chart as
// they are and beep; a step inside the years moves as ever.
TEST(TrueMoonEdge, NBAndFStopAtTheEdgeWithTheBeep) {
    const struct {
        CivilDate start;
        std::string key;
        CivilDate expected;
        int beeps;
    } cases[] = {
        {{3000, 12, 31}, "N", {3000, 12, 31}, 1},
        {{3000, 12, 30}, "N", {3000, 12, 31}, 0},
        {{-1999, 1, 1}, "B", {-1999, 1, 1}, 1},
        {{-1999, 1, 2}, "B", {-1999, 1, 1}, 0},
        // 3 December 3000 is the last full moon the model covers; the next is in 3001.
        {{3000, 12, 3}, "F", {3000, 12, 3}, 1},
        {{3000, 11, 20}, "F", {3000, 12, 3}, 0},
    };
    for (const auto& [start, key, expected, beeps] : cases) {
        SCOPED_TRACE(tidewell_test::dateName(start) + " " + key);
        auto run = trueMoonRun();
        runFrom(*run, start, key);
        ASSERT_EQ(run->nextScreen, Screen::menu);
        EXPECT_EQ(currentDate(run->state), expected);
        EXPECT_EQ(run->host.beepCount(), beeps);
        EXPECT_EQ(moonDayLine(run->console.page(0)), trueMoonDayLineOfTypedDate(expected));
    }
}

// P prints the full moons that lie inside the model's years, then says where the model ends,
// and the run stops there.
TEST(TrueMoonEdge, PPrintsWhatLiesInsideAndThenWhereTheModelEnds) {
    auto run = trueMoonRun();
    runFrom(*run, {3000, 10, 1}, "P5\n");
    ASSERT_EQ(run->nextScreen, Screen::menu);
    EXPECT_EQ(
        run->host.printedLines(),
        (std::vector<std::string>{"Full Moon -  5  October  3000  at 17:40 CEST  penumbral eclipse",
                                  "Full Moon -  4  November  3000  at 05:44 CET  penumbral eclipse",
                                  "Full Moon -  3  December  3000  at 17:47 CET",
                                  "The true Moon ends with the year 3000"}));
    EXPECT_EQ(currentDate(run->state), (CivilDate{3000, 12, 3}));
    EXPECT_EQ(run->state.fullMoonsLeft, 0);
}

TEST(TrueMoonPrompts, RefuseTheYearsBeyondTheModelAsThoseBeyond9999) {
    for (const std::string refused : {"3001", "-2000", "10000"}) {
        SCOPED_TRACE(refused);
        auto run = trueMoonRun();
        run->host.type(refused + "\n" + dateKeys(fullMoonOfDecember2026));
        run->runScreens(Screen::startUp);
        ASSERT_EQ(run->nextScreen, Screen::menu);
        EXPECT_EQ(currentDate(run->state), fullMoonOfDecember2026);
    }
    auto mean = std::make_unique<TidewellRun>();
    runFrom(*mean, {3001, 1, 1}, "");
    EXPECT_EQ(currentDate(mean->state), (CivilDate{3001, 1, 1}));
}

}  // namespace
