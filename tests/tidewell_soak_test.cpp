// Tidewell driven by a long seeded stream of random keys.  No key may crash it or leave it
// spinning, no chart may show a date that does not exist, and the heap must end where it began.
// Besides single random keys the stream holds runs that a user seldom types but that reach the
// edges: hundreds of N across the end of year 9999, hundreds of B back from 1 January -32768,
// and printing runs of the full-moon list.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "console/program_exit.hpp"
#include "soak_host.hpp"
#include "testkit/program_run.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"
#include "tidewell/tidewell.hpp"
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
    return (whole < 0 ? "-" : " ") + std::to_string(whole < 0 ? -whole : whole) + " ";
}

// What a chart may show; empty when all is well.
std::string chartFault(const TidewellState& state) {
    std::ostringstream fault;
    if (!isWhole(state.year) || !isWhole(state.month) || !isWhole(state.day) || state.month < 1 ||
        state.month > 12 || state.day < 1 ||
        state.day > daysInMonth(std::llround(state.year), static_cast<int>(state.month))) {
        fault << "impossible date";
    } else if (state.dayOfYear < 1 ||
               state.dayOfYear > (isLeapYear(std::llround(state.year)) ? 366 : 365)) {
        fault << "day of year " << state.dayOfYear;
    } else if (state.daysToFullMoon < 0 || state.daysToFullMoon > 30) {
        fault << "days to full moon " << state.daysToFullMoon;
    } else if (!(state.moonDay > -1 && state.moonDay <= 29.5306)) {
        fault << "moon day " << state.moonDay;
    } else if (state.weekdayName.empty()) {
        fault << "no weekday";
    }
    if (fault.tellp() > 0) {
        fault << " on the chart of " << state.day << "." << state.month << "." << state.year;
    }
    return fault.str();
}

// The paths the stream must have reached by its end.
struct Coverage {
    long charts = 0;
    long crossingsInto10000 = 0;  // N from 31 December 9999
    long chartsBelowSmallestYear = 0;
    int longestNRun = 0;
    int longestBRun = 0;
    long linesPrinted = 0;
    long runs = 0;
};

// Makes the key stream.  At the key loop it chooses either one random key or a whole planned
// run; at a prompt it types a random answer of the kind that prompt takes.
class SoakDriver {
  public:
    explicit SoakDriver(long keyCount) : keyCount_(keyCount) {}

    void refill(SoakHost& host, Asker asker) {
        if (keysBefore_ + host.keysDelivered() >= keyCount_) {
            return;  // the script stays empty and the run ends
        }
        if (asker == Asker::poll) {
            atKeyLoop(host);
        } else if (screen_ == Screen::fullMoonStep) {
            answerFullMoonQuestion(host);
        } else if (screen_ == Screen::dateEntry) {
            answerDatePrompt(host);
        } else {
            keys_.anyKey(host);  // the information pages
        }
        heap_.sample(keysBefore_ + host.keysDelivered());
    }

    void afterChart(const TidewellState& state, const SoakHost& host) {
        ++coverage_.charts;
        if (firstFault_.empty()) {
            firstFault_ = chartFault(state);
            if (state.lastKey == "P" && host.lastPrinted() != fullMoonLine(state)) {
                firstFault_ = "printed \"" + host.lastPrinted() + "\" before the chart of " +
                              fullMoonLine(state);
            }
        }
        nRun_ = state.lastKey == "N" ? nRun_ + 1 : 0;
        bRun_ = state.lastKey == "B" ? bRun_ + 1 : 0;
        coverage_.longestNRun = std::max(coverage_.longestNRun, nRun_);
        coverage_.longestBRun = std::max(coverage_.longestBRun, bRun_);
        if (state.lastKey == "N" && previousYear_ == 9999 && state.year == 10000) {
            ++coverage_.crossingsInto10000;
        }
        if (state.year < -32768) {
            ++coverage_.chartsBelowSmallestYear;
        }
        previousYear_ = state.year;
    }

    void endRun(const SoakHost& host) {
        keysBefore_ += host.keysDelivered();
        coverage_.linesPrinted += host.linesPrinted();
        mostCalls_ = std::max(mostCalls_, host.mostCallsBetweenKeys());
        ++coverage_.runs;
        nRun_ = 0;
        bRun_ = 0;
    }

    bool finished() const { return keysBefore_ >= keyCount_; }
    // The screen that runs now: it tells which prompt a waiting program shows.
    void enterScreen(Screen screen) { screen_ = screen; }

    long keysTyped() const { return keysBefore_; }
    int mostCallsBetweenKeys() const { return mostCalls_; }
    const Coverage& coverage() const { return coverage_; }
    const std::string& firstFault() const { return firstFault_; }
    const soak::HeapWatch& heap() const { return heap_; }

  private:
    static std::string fullMoonLine(const TidewellState& state) {
        return "Full Moon - " + printedWhole(state.day) + " " + state.monthName + " " +
               printedWhole(state.year);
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

    // The prompt may be the year, month or day one.  Most answers are long edits, refused or
    // taken as 0, that exercise the line editor; digits and letters only, so any date entered
    // is one of whole numbers.
    void answerDatePrompt(SoakHost& host) {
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
            editedAnswer(host);
        } else {
            host.type(keys_.chance(50) ? "q" : "Q");
        }
        host.type("\r");
    }

    // Up to a hundred keys of typing and editing, without Enter.
    void editedAnswer(SoakHost& host) {
        for (int i = keys_.between(1, 100); i > 0; --i) {
            const int kind = keys_.below(100);
            if (kind < 35) {
                host.type(std::string(1, keys_.digit()));
            } else if (kind < 65) {
                host.type(std::string(1, keys_.letter()));
            } else if (kind < 80) {
                host.type("\b");
            } else {
                host.press(keys_.extendedKey());
            }
        }
    }

    soak::KeyGenerator keys_{soak::soakSeed(seed)};
    Screen screen_ = Screen::startUp;
    long keyCount_ = 0;
    long keysBefore_ = 0;  // keys delivered in the runs that have ended
    int mostCalls_ = 0;
    Coverage coverage_;
    std::string firstFault_;
    int nRun_ = 0;
    int bRun_ = 0;
    double previousYear_ = 0;
    soak::HeapWatch heap_{warmUpKeys};
};

// One program run: the chain of screens, with the chart checked each time it has been drawn.
console::ProgramExit runOnce(SoakDriver& driver) {
    auto run = std::make_unique<SoakRun>();
    run->host.setRefill([&driver](SoakHost& host, Asker asker) { driver.refill(host, asker); });
    const console::ProgramExit exit =
        testkit::runProgram(run->console, [&](console::Console& console) {
            Screen screen = Screen::startUp;
            while (screen != Screen::finished) {
                driver.enterScreen(screen);
                const Screen next = tidewell::runScreen(screen, run->state, console);
                if (screen == Screen::chart) {
                    driver.afterChart(run->state, run->host);
                }
                screen = next;
            }
        });
    driver.endRun(run->host);
    return exit;
}

TEST(TidewellSoak, RandomKeysNeverCrashHangOrShowAnImpossibleDate) {
    SoakDriver driver(soak::soakKeyCount(fullKeyCount));
    const double seconds = soak::soakUntilFinished(driver, runOnce);
    if (HasFailure()) {
        return;
    }

    const Coverage& coverage = driver.coverage();
    std::cout << "Tidewell soak: " << driver.keysTyped() << " keys in " << seconds << " s, "
              << coverage.runs << " runs, " << coverage.charts << " charts, "
              << coverage.linesPrinted << " lines printed, longest N run " << coverage.longestNRun
              << ", longest B run " << coverage.longestBRun << ", " << coverage.crossingsInto10000
              << " crossings into 10000, " << coverage.chartsBelowSmallestYear
              << " charts below -32768, at most " << driver.mostCallsBetweenKeys()
              << " host calls between keys; heap " << driver.heap().atStart() << " -> "
              << driver.heap().atEnd() << " bytes, resident " << driver.heap().residentAtStart()
              << " -> " << soak::residentBytes() << " bytes\n";

    EXPECT_LE(driver.heap().atEnd(), driver.heap().atStart() + soak::HeapWatch::marginBytes);
    // A shorter stream (SOAK_KEYS) need not reach every edge.
    if (driver.keysTyped() >= fullKeyCount) {
        EXPECT_GE(coverage.crossingsInto10000, 3);
        EXPECT_GE(coverage.chartsBelowSmallestYear, 500);
        EXPECT_GE(coverage.longestNRun, 300);
        EXPECT_GE(coverage.longestBRun, 300);
        EXPECT_GE(coverage.linesPrinted, 100);
        EXPECT_GE(coverage.runs, 10);
    }
}

}  // namespace
