// SPDX-License-Identifier: MIT
// Tidewell driven by a long seeded stream of random keys.  No key may crash it or leave it
// spinning, no chart may show a date that does not exist, and the heap must end where it began.
// Besides single random keys the stream holds runs that a user seldom types but that reach the
// edges: hundreds of N across the end of year 9999, hundreds of B back from 1 January -32768,
// and printing runs of the full-moon list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.hpp"
#include "soak_host.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/tidewell.hpp"
#include "tidewell_harness.hpp"

namespace {

using soak::SoakHost;
using Asker = SoakHost::Asker;
using tidewell::Screen;
using tidewell::TidewellState;
using SoakRun = tidewell_test::BasicTidewellRun<SoakHost>;

constexpr long fullKeyCount = 200'000;
constexpr std::uint32_t seed = 20261222;
// Keys typed before the heap is first measured, so that every path has been taken once.
constexpr long warmUpKeys = 10'000;

bool isLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(long long year, int month) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// What printing a whole number shows: the sign or a blank, the digits and a blank.
std::string printedWhole(double value) {
    const long long whole = std::llround(value);
    std::string text = whole < 0 ? "-" : " ";
    return text.append(std::to_string(whole < 0 ? -whole : whole)).append(" ");
}

// What a chart may show; empty when all is well.
std::string chartFault(const TidewellState& state, const tidewell::ChartFacts& facts) {
    std::ostringstream fault;
    if (!isWhole(state.date.year) || !isWhole(state.date.month) || !isWhole(state.date.day) ||
        state.date.month < 1 || state.date.month > 12 || state.date.day < 1 ||
        state.date.day >
            daysInMonth(std::llround(state.date.year), static_cast<int>(state.date.month))) {
        fault << "impossible date";
    } else if (facts.dayOfYear < 1 ||
               facts.dayOfYear > (isLeapYear(std::llround(state.date.year)) ? 366 : 365)) {
        fault << "day of year " << facts.dayOfYear;
    } else if (facts.daysToFullMoon && (*facts.daysToFullMoon < 0 || *facts.daysToFullMoon > 30)) {
        fault << "days to full moon " << *facts.daysToFullMoon;
    } else if (!(facts.moonDay > -1 && facts.moonDay <= 29.5306)) {
        fault << "moon day " << facts.moonDay;
    } else if (facts.weekdayName.empty()) {
        fault << "no weekday";
    }
    if (fault.tellp() > 0) {
        fault << " on the chart of " << state.date.day << "." << state.date.month << "."
              << state.date.year;
    }
    return fault.str();
}

// The paths the stream must have reached by its end, besides the lines printed and the runs.
struct Coverage {
    long charts = 0;
    long crossingsInto10000 = 0;  // N from 31 December 9999
    long chartsBelowSmallestYear = 0;
    int longestNRun = 0;
    int longestBRun = 0;
};

// Makes the key stream.  At the key loop it chooses either one random key or a whole planned
// run; at a prompt it types a random answer of the kind that prompt takes.
class SoakDriver {
  public:
    explicit SoakDriver(long keyCount) : counters_(keyCount, warmUpKeys) {}

    void typeKeys(SoakHost& host, Asker asker) {
        if (asker == Asker::poll) {
            atKeyLoop(host);
        } else if (screen_ == Screen::printFullMoons) {
            answerFullMoonQuestion(host);
        } else if (screen_ == Screen::dateEntry) {
            answerDatePrompt(host);
        } else {
            keys_.anyKey(host);  // the information pages
        }
    }

    // A run of N or B does not go on into the next program run.
    void startRun() {
        nRun_ = 0;
        bRun_ = 0;
        linesAtLastChart_ = 0;
    }

    // `cameFrom` is the screen that handed over to the chart.
    void afterChart(const TidewellState& state, const SoakHost& host, Screen cameFrom) {
        ++coverage_.charts;
        std::string fault =
            chartFault(state, tidewell::chartFactsFor(state.date, state.texts(), state.moon));
        const bool linePrinted = host.linesPrinted() != linesAtLastChart_;
        const bool afterP = cameFrom == Screen::printFullMoons;
        // From the key loop, N moves the date one day on and B one day back.
        const std::int64_t dayCount = tidewell::dayCountOf(state.date);
        const std::int64_t daysStepped =
            cameFrom == Screen::menu ? dayCount - previousDayCount_ : 0;
        previousDayCount_ = dayCount;
        if (afterP && linePrinted && host.lastPrinted() != fullMoonLine(state)) {
            fault =
                "printed \"" + host.lastPrinted() + "\" before the chart of " + fullMoonLine(state);
        }
        // P answered with 0 draws the chart again for the date it had.
        if (afterP && !linePrinted && fullMoonLine(state) != lastChartLine_) {
            fault =
                "P without a printed line moved " + lastChartLine_ + " to " + fullMoonLine(state);
        }
        linesAtLastChart_ = host.linesPrinted();
        lastChartLine_ = fullMoonLine(state);
        counters_.noteFault(std::move(fault));
        nRun_ = daysStepped == 1 ? nRun_ + 1 : 0;
        bRun_ = daysStepped == -1 ? bRun_ + 1 : 0;
        coverage_.longestNRun = std::max(coverage_.longestNRun, nRun_);
        coverage_.longestBRun = std::max(coverage_.longestBRun, bRun_);
        if (daysStepped == 1 && previousYear_ == 9999 && state.date.year == 10000) {
            ++coverage_.crossingsInto10000;
        }
        if (state.date.year < -32768) {
            ++coverage_.chartsBelowSmallestYear;
        }
        previousYear_ = state.date.year;
    }

    // The screen that runs now: it tells which prompt a waiting program shows.
    void enterScreen(Screen screen) { screen_ = screen; }

    soak::SoakCounters& counters() { return counters_; }
    const Coverage& coverage() const { return coverage_; }

  private:
    static std::string fullMoonLine(const TidewellState& state) {
        return "Full Moon - " + printedWhole(state.date.day) + " " + state.monthName() + " " +
               printedWhole(state.date.year);
    }

    // A date typed after a key that sends the chart back to date entry, then a run of one
    // stepping key.
    void typedDateThenSteps(SoakHost& host, std::string_view date, char step, int steps) {
        host.type("x");
        host.type(date);
        host.type(std::string(steps, step));
    }

    // Most keys go to the prompts, where they cost little; a key at the key loop mostly draws a
    // whole chart.  About one key in thirty draws one.
    void atKeyLoop(SoakHost& host) {
        const int roll = keys_.below(1000);
        if (roll < 1) {
            host.type(keys_.chance(50) ? "Q" : "q");  // the run ends; the next one starts afresh
        } else if (roll < 6) {
            const std::string day = std::to_string(keys_.between(20, 31));
            typedDateThenSteps(host, "9999\r12\r" + day + "\r", 'N', keys_.between(300, 500));
        } else if (roll < 11) {
            const std::string day = std::to_string(keys_.between(1, 10));
            typedDateThenSteps(host, "-32768\r1\r" + day + "\r", 'B', keys_.between(300, 500));
        } else if (roll < 60) {
            host.type(keys_.chance(50) ? "P" : "p");  // answered at the question
        } else if (roll < 90) {
            host.type("I");  // the four pages take one key each
        } else if (roll < 140) {
            for (int i = keys_.between(1, 10); i > 0; --i) {
                host.type(keys_.chance(50) ? "N" : "b");
            }
        } else if (roll < 200) {
            host.type(keys_.chance(50) ? "F" : "f");
        } else if (roll < 600) {
            host.type("x");  // to date entry, whose prompts get random answers
        } else {
            keys_.anyKey(host, "Q");
        }
    }

    // Small counts only: a large answer is a printing run of that many charts without a key.
    void answerFullMoonQuestion(SoakHost& host) {
        static constexpr std::string_view answers[] = {"1",  "2",   "3",     "4",   "0",
                                                       "-2", "abc", "40000", " 2 ", "1,2"};
        host.type(keys_.pick(answers));
        host.type("\r");
    }

    // The prompt may be the year, month or day one.  Most answers are long edits of up to a
    // hundred keys, refused or taken as 0, that exercise the line editor; digits and letters
    // only, so any date entered is one of whole numbers.
    void answerDatePrompt(SoakHost& host) {
        static constexpr soak::EditWeights edits{.digits = 35, .letters = 30, .backspaces = 15};
        const int roll = keys_.below(1000);
        if (roll < 250) {
            host.type(std::to_string(keys_.between(1, 12)));
        } else if (roll < 350) {
            host.type(std::to_string(keys_.between(0, 32)));
        } else if (roll < 400) {
            host.type(std::to_string(keys_.between(-3000, 12000)));
        } else if (roll < 450) {
            // Nothing: the computer's date at the year prompt, refused at the others.
        } else if (roll < 998) {
            keys_.editedKeys(host, keys_.between(1, 100), edits);
        } else {
            host.type(keys_.chance(50) ? "q" : "Q");
        }
        host.type("\r");
    }

    soak::KeyGenerator keys_{soak::soakSeed(seed)};
    Screen screen_ = Screen::startUp;
    soak::SoakCounters counters_;
    Coverage coverage_;
    int nRun_ = 0;
    int bRun_ = 0;
    double previousYear_ = 0;
    std::int64_t previousDayCount_ = 0;
    long linesAtLastChart_ = 0;
    std::string lastChartLine_;  // the date of the last chart, as a list line shows it
};

// One program run: the chain of screens, with the chart checked each time it has been drawn.
void runChainOfScreens(SoakDriver& driver, SoakRun& run, console::Console& console) {
    driver.startRun();
    Screen screen = Screen::startUp;
    Screen previous = Screen::startUp;
    while (screen != Screen::finished) {
        driver.enterScreen(screen);
        const Screen next = tidewell::runScreen(screen, run.state, console);
        if (screen == Screen::chart) {
            driver.afterChart(run.state, run.host, previous);
        }
        previous = screen;
        screen = next;
    }
}

TEST(TidewellSoak, RandomKeysNeverCrashHangOrShowAnImpossibleDate) {
    SoakDriver driver(soak::soakKeyCount(fullKeyCount));
    const double seconds = soak::soakUntilFinished<SoakRun>(driver, runChainOfScreens);
    if (HasFailure()) {
        return;
    }

    const soak::SoakCounters& counters = driver.counters();
    const Coverage& coverage = driver.coverage();
    std::ostringstream reached;
    reached << coverage.charts << " charts, " << counters.linesPrinted()
            << " lines printed, longest N run " << coverage.longestNRun << ", longest B run "
            << coverage.longestBRun << ", " << coverage.crossingsInto10000
            << " crossings into 10000, " << coverage.chartsBelowSmallestYear
            << " charts below -32768";
    soak::printReport("Tidewell", counters, seconds, reached.str());

    soak::expectHeapHeld(counters.heap());
    // A shorter stream (SOAK_KEYS) need not reach every edge.
    if (counters.keysTyped() >= fullKeyCount) {
        EXPECT_GE(coverage.crossingsInto10000, 3);
        EXPECT_GE(coverage.chartsBelowSmallestYear, 500);
        EXPECT_GE(coverage.longestNRun, 300);
        EXPECT_GE(coverage.longestBRun, 300);
        EXPECT_GE(counters.linesPrinted(), 100);
        EXPECT_GE(counters.runs(), 10);
    }
}

}  // namespace
