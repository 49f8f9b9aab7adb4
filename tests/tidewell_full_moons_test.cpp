// SPDX-License-Identifier: MIT
#include "tidewell/screens/full_moons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/page.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/enlarged_reader.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_menu_scenarios.hpp"

namespace {

using console::Page;
using console::ProgramExit;
using tidewell::Screen;
using tidewell_test::CivilDate;
using tidewell_test::clockOn;
using tidewell_test::currentDate;
using tidewell_test::dateKeys;
using tidewell_test::moonDayLine;
using tidewell_test::moonDayLineOfTypedDate;
using tidewell_test::moonDayRow;
using tidewell_test::referenceListLine;
using tidewell_test::runFrom;
using tidewell_test::showsTheDayAfterAFullMoon;
using tidewell_test::TidewellRun;
using tidewell_test::watchedRun;

constexpr std::string_view question = "Print how many next full Moons ? ";

std::string julianLineOn(const Page& page, int length) {
    return testkit::readEnlargedText(page, 0, 336, 1, length, 14);
}

template <class Run>
void expectPanelOn(const Run& run, int page) {
    EXPECT_EQ(run.text(20, 5, 22, page), "N = +1 Day    I = Info");
    EXPECT_EQ(run.text(21, 5, 22, page), "B = -1 Day    Q = Quit");
    EXPECT_EQ(run.text(22, 5, 18, page), "F = Next Full Moon");
    EXPECT_EQ(run.text(23, 5, 20, page), "P = Print Full Moons");
}

struct FCase {
    CivilDate start;
    int daysToFullMoon = 0;
    CivilDate expected;
    std::string yearText;
    std::string monthName;
    double monthLength = 0;
};

class FullMoonKey : public testing::TestWithParam<FCase> {};

TEST_P(FullMoonKey, MovesOneDayPastTheNextFullMoon) {
    const FCase& c = GetParam();
    ASSERT_EQ(tidewell_test::addDays(c.start, c.daysToFullMoon + 1), c.expected);
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, c.start, "F");
    ASSERT_EQ(run->nextScreen, Screen::menu);
    expectChartedDate(*run, c.expected, c.yearText, c.monthName, c.monthLength);
    EXPECT_TRUE(showsTheDayAfterAFullMoon(moonDayLine(run->console.page(0))));
    EXPECT_EQ(run->state.fullMoonsLeft, -1);
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    EXPECT_EQ(run->console.activePageIndex(), 0);
    EXPECT_TRUE(run->host.printedLines().empty());
    expectPanelOn(*run, 0);
}

INSTANTIATE_TEST_SUITE_P(Dates, FullMoonKey,
                         testing::Values(
                             // 22 December 2026 has moon day 14.127357, less than a day before the
                             // full moon, so F moves one day; two days before, at 12.127357, it
                             // moves three.
                             FCase{{2026, 12, 22}, 0, {2026, 12, 23}, "2026", "December", 31},
                             FCase{{2026, 12, 20}, 2, {2026, 12, 23}, "2026", "December", 31},
                             // Three days after, at 17.127357, 27 days to the next full moon,
                             // across the end of December into the next year.
                             FCase{{2026, 12, 25}, 27, {2027, 1, 22}, " 2027", "January", 31},
                             // From the end of January past the end of February: early March, never
                             // 29 or 30 February of a common year.
                             FCase{{1999, 1, 31}, 29, {1999, 3, 2}, "1999", "March", 31},
                             FCase{{2018, 1, 31}, 28, {2018, 3, 1}, "2018", "March", 31},
                             FCase{{2037, 1, 30}, 29, {2037, 3, 1}, "2037", "March", 31},
                             FCase{{2200, 1, 31}, 28, {2200, 3, 1}, "2200", "March", 31},
                             // The same in leap years.
                             FCase{{1980, 1, 31}, 29, {1980, 3, 1}, "1980", "March", 31},
                             FCase{{1828, 1, 31}, 28, {1828, 2, 29}, "1828", "February", 29}),
                         [](const auto& info) {
                             return tidewell_test::dateName(info.param.start);
                         });

TEST(FullMoonKey, RepeatedPressesNeverWrapIntoAPrintingRun) {
    hosts::HeadlessHost host;
    console::Console console{host};
    console.selectGraphicsMode();
    tidewell::TidewellState state;
    state.date.year = 2024;
    state.date.month = 6;
    state.date.day = 10;
    state.fullMoonsLeft = std::numeric_limits<std::int16_t>::min();
    EXPECT_EQ(tidewell::nextFullMoon(state, console), Screen::chart);
    EXPECT_EQ(state.fullMoonsLeft, std::numeric_limits<std::int16_t>::min());
    // The day after the mean month's full moon of 20 June 2024.
    EXPECT_EQ(currentDate(state), (CivilDate{2024, 6, 21}));
}

const CivilDate march1st1990{1990, 3, 1};
// The days after the first three full moons from 1 March 1990, as a printed list gives them.
const CivilDate march11th1990{1990, 3, 11};
const CivilDate april9th1990{1990, 4, 9};
const CivilDate may9th1990{1990, 5, 9};

TEST(PrintedList, ThreeLinesThreeChartsAndTheMenuOnPageOne) {
    const CivilDate first = march11th1990;
    const CivilDate second = april9th1990;
    const CivilDate third = may9th1990;

    auto run = watchedRun();
    run->host.type(dateKeys(march1st1990) + "P3\n").idle(20);
    run->runScreens(Screen::startUp);
    ASSERT_EQ(run->nextScreen, Screen::menu);

    const std::vector<std::string> lines = {"Full Moon -  11  March  1990 ",
                                            "Full Moon -  9  April  1990 ",
                                            "Full Moon -  9  May  1990 "};
    EXPECT_EQ(run->host.printedLines(), lines);
    // Each line goes out before its chart: the first over the cleared question page, the next
    // ones over the chart of the full moon before.
    EXPECT_EQ(run->host.shownWhilePrinting,
              (std::vector<std::string>{std::string(19, ' '), moonDayLineOfTypedDate(first),
                                        moonDayLineOfTypedDate(second)}));
    // Every chart of the run was shown, in turn, each the day after a full moon.
    const std::vector<std::string> charts = {moonDayLineOfTypedDate(first),
                                             moonDayLineOfTypedDate(second),
                                             moonDayLineOfTypedDate(third)};
    EXPECT_EQ(run->host.chartsShown(), charts);
    for (const std::string& chart : charts) {
        EXPECT_TRUE(showsTheDayAfterAFullMoon(chart)) << chart;
    }

    EXPECT_EQ(currentDate(run->state), third);
    EXPECT_EQ(run->state.fullMoonsLeft, 0);
    EXPECT_EQ(run->console.activePageIndex(), 1);
    EXPECT_EQ(run->console.visiblePageIndex(), 1);
    expectPanelOn(*run, 1);
    EXPECT_EQ(moonDayLine(run->console.page(1)), charts.back());

    // The Julian Date and the clock show with the chart and the panel on page 1; page 0 stays
    // as the question cleared it.
    const std::string julian = "Julian Date =  2448021";
    EXPECT_EQ(julianLineOn(run->console.page(1), static_cast<int>(julian.size())), julian);
    EXPECT_EQ(clockOn(run->console.page(1)), "12:00:00");
    EXPECT_TRUE(run->allBlack(0));
}

// Where the printer is a file the user would not find otherwise, the menu after a run names it
// below the chart, right of the clock, until the next chart; a printer that needs no naming
// leaves those rows as the chart has them.
TEST(PrintedList, TheMenuAfterTheRunSaysWhereAPrinterFileIs) {
    struct Case {
        std::string file;
        std::string folderRow;
        std::string nameRow;
    };
    const Case cases[] = {
        {"~/Documents/Tidewell full moons.txt", "Printed to ~/Documents/",
         "Tidewell full moons.txt"},
        {"/srv/a very long folder name/of papers/Tidewell full moons.txt",
         "Printed to ...der name/of papers/", "Tidewell full moons.txt"},
        {"", "", ""},
    };
    for (const Case& printer : cases) {
        SCOPED_TRACE(printer.file);
        auto run = std::make_unique<TidewellRun>();
        run->host.printToFile(printer.file);
        run->host.type(dateKeys(march1st1990) + "P2\n");
        run->runScreens(Screen::startUp);
        ASSERT_EQ(run->nextScreen, Screen::menu);
        EXPECT_EQ(run->text(24, 47, 33, 1),
                  printer.folderRow + std::string(33 - printer.folderRow.size(), ' '));
        EXPECT_EQ(run->text(25, 47, 33, 1),
                  printer.nameRow + std::string(33 - printer.nameRow.size(), ' '));
        // N draws the next chart, without the note.
        run->host.type("N");
        run->runScreens(Screen::menu);
        EXPECT_EQ(run->text(24, 47, 33, 1), std::string(33, ' '));
    }
}

// The menu after a run goes on showing every new second on the page being shown.
TEST(PrintedList, ClockRunsOnTheChartDrawnAfterTheRun) {
    auto run = std::make_unique<TidewellRun>();
    run->host.type(dateKeys(march1st1990) + "P3\n");
    for (int step = 0; step < 12; ++step) {
        run->host.idle(250);
    }
    run->runScreens(Screen::startUp);
    ASSERT_EQ(run->nextScreen, Screen::menu);
    ASSERT_EQ(run->console.visiblePageIndex(), 1);
    EXPECT_EQ(clockOn(run->console.visiblePage()), "12:00:03");
    EXPECT_EQ(clockOn(run->host.presentedPage()), "12:00:03");
}

TEST(PrintedList, NegativeAnswerPrintsOneLineAndDrawsOneChart) {
    auto run = watchedRun();
    run->host.type(dateKeys(march1st1990) + "P-2\n").idle(20);
    run->runScreens(Screen::startUp);
    EXPECT_EQ(run->host.printedLines(), (std::vector{referenceListLine(march11th1990)}));
    EXPECT_EQ(run->host.chartsShown(), (std::vector{moonDayLineOfTypedDate(march11th1990)}));
    EXPECT_EQ(currentDate(run->state), march11th1990);
    EXPECT_EQ(run->state.fullMoonsLeft, -3);
    EXPECT_EQ(run->console.visiblePageIndex(), 1);
    expectPanelOn(*run, 1);
}

// An answer of 0 cancels: no line, the date as it was, and its chart with the menu on page 0,
// just as if the date had been typed; N then steps from that date.
TEST(PrintedList, AnswerOfZeroShowsTheChartOfTheSameDateAgain) {
    struct Case {
        CivilDate start;
        int daysToFullMoon = 0;
        CivilDate afterN;
    };
    const Case cases[] = {
        {{2024, 9, 16}, 0, {2024, 9, 17}},
        // Past the end of February the move would end on "29 February 1999".
        {{1999, 1, 31}, 29, {1999, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dateKeys(c.start));
        auto typed = std::make_unique<TidewellRun>();
        runFrom(*typed, c.start, "");
        ASSERT_EQ(tidewell::meanMoon().factsOn(typed->state.date).daysToFullMoon, c.daysToFullMoon);

        auto run = std::make_unique<TidewellRun>();
        runFrom(*run, c.start, "P0\n");
        ASSERT_EQ(run->nextScreen, Screen::menu);
        EXPECT_EQ(currentDate(run->state), c.start);
        EXPECT_EQ(run->state.fullMoonsLeft, 0);
        EXPECT_TRUE(run->host.printedLines().empty());
        EXPECT_EQ(run->console.activePageIndex(), 0);
        EXPECT_EQ(run->console.visiblePageIndex(), 0);
        EXPECT_TRUE(run->console.page(0) == typed->console.page(0));
        EXPECT_TRUE(run->allBlack(1));

        auto stepped = std::make_unique<TidewellRun>();
        runFrom(*stepped, c.start, "P0\nN");
        auto typedNext = std::make_unique<TidewellRun>();
        runFrom(*typedNext, c.afterN, "");
        EXPECT_EQ(currentDate(stepped->state), c.afterN);
        EXPECT_TRUE(stepped->console.page(0) == typedNext->console.page(0));
    }
}

TEST(PrintedList, QuestionAskedOnPageOneInYellow) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, march1st1990, "P");
    EXPECT_EQ(run->console.visiblePageIndex(), 1);
    EXPECT_EQ(run->console.activePageIndex(), 1);
    EXPECT_EQ(run->text(12, 20, static_cast<int>(question.size()), 1), question);
    EXPECT_EQ(testkit::cellColour(run->console.page(1), 12, 20), 14);
    // The chart's page was cleared before the question.
    EXPECT_TRUE(run->allBlack(0));
}

TEST(PrintedList, RefusedAnswersAskAgain) {
    struct Case {
        std::string answer;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"abc", {"Redo from start"}},
        {"3 moons", {"Redo from start"}},
        {"40000", {"Overflow", "Redo from start"}},
        {"-32769", {"Overflow", "Redo from start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        auto asked = std::make_unique<TidewellRun>();
        runFrom(*asked, march1st1990, "P" + c.answer + "\n");
        EXPECT_EQ(asked->row(12, 1).substr(19), std::string(question) + c.answer);
        int row = 13;
        for (const std::string& message : c.messages) {
            EXPECT_EQ(asked->row(row++, 1), message);
        }
        EXPECT_EQ(asked->text(row, 1, static_cast<int>(question.size()), 1), question);
        EXPECT_TRUE(asked->host.printedLines().empty());

        // A good answer after the refusal starts the run.
        auto answered = std::make_unique<TidewellRun>();
        runFrom(*answered, march1st1990, "P" + c.answer + "\n1\n");
        EXPECT_EQ(answered->host.printedLines(), (std::vector{referenceListLine(march11th1990)}));
    }
}

// A hundred lines and charts in turn: each line a lunation after the one before, each chart the
// day after a full moon, and the last full moon stays the current date.
TEST(PrintedList, LongRunShowsEveryChart) {
    auto run = watchedRun();
    run->host.type(dateKeys(march1st1990) + "P100\n").idle(20);
    run->runScreens(Screen::startUp);
    const std::vector<std::string>& lines = run->host.printedLines();
    ASSERT_EQ(lines.size(), 100U);
    const std::vector<std::string> charts = run->host.chartsShown();
    ASSERT_EQ(charts.size(), 100U);
    CivilDate previous = march1st1990;
    for (std::size_t moon = 0; moon < lines.size(); ++moon) {
        SCOPED_TRACE(lines[moon]);
        const CivilDate date = tidewell_test::dateOfListLine(lines[moon]);
        EXPECT_EQ(lines[moon], referenceListLine(date));
        if (moon == 0) {
            EXPECT_EQ(date, march11th1990);
        } else {
            const int days = tidewell_test::daysBetween(previous, date);
            EXPECT_TRUE(days == 29 || days == 30) << days << " days after the line before";
        }
        EXPECT_TRUE(showsTheDayAfterAFullMoon(charts[moon])) << charts[moon];
        previous = date;
    }
    EXPECT_EQ(currentDate(run->state), previous);
    EXPECT_EQ(charts.back(), moonDayLineOfTypedDate(previous));
}

TEST(PrintedList, FailingPrinterEndsWithDeviceFault) {
    auto run = std::make_unique<TidewellRun>();
    run->host.failPrinterAfter(1);
    const ProgramExit exit = runFrom(*run, march1st1990, "P3\n");
    EXPECT_EQ(exit.reason, ProgramExit::Reason::error);
    EXPECT_EQ(exit.message, "Device fault");
    EXPECT_NE(exit.exitCode, 0);
    EXPECT_EQ(run->host.printedLines(), (std::vector{referenceListLine(march11th1990)}));
}

TEST(FullMoonListLine, PrintsDayAndYearAsNumbers) {
    struct Case {
        double day = 0;
        double month = 0;
        double year = 0;
        std::string line;
    };
    const Case cases[] = {
        {15, 3, 1990, "Full Moon -  15  March  1990 "},
        {1, 1, 2027, "Full Moon -  1  January  2027 "},
        {31, 12, 9999, "Full Moon -  31  December  9999 "},
        {3, 3, -44, "Full Moon -  3  March -44 "},
        {29, 2, 0, "Full Moon -  29  February  0 "},
    };
    for (const Case& c : cases) {
        tidewell::TidewellState state;
        state.date = {c.year, c.month, c.day};
        EXPECT_EQ(tidewell::fullMoonListLine(state), c.line);
    }
}

}  // namespace
