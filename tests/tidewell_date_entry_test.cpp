// SPDX-License-Identifier: MIT
#include "tidewell/screens/date_entry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "console/clock.hpp"
#include "console/page.hpp"
#include "console/program_exit.hpp"
#include "testkit/screen_reader.hpp"
#include "testkit/test_names.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell_harness.hpp"

namespace {

using console::ProgramExit;
using tidewell::Screen;
using tidewell_test::TidewellRun;

// Tests date entry by typing scripted keys into a program run and looking at the state and the
// screen left behind. Most tests share one fixture: enter() queues the keys and runs from start-up
// until the chart is due or the keys run out, and two predicates tell which of these happened.
// Parameterised suites then go through accepted and refused years, months and days, and the
// answers that quit. The suite for month lengths works on a bare state, without a run. A run
// starts from the beginning, so tests that compare two scripts make a new run for the second.
constexpr std::string_view yearPrompt = "Enter the year or just press Enter for computer's date: ";
// What an answer too large for a double, such as "1e999", is read as.
constexpr double infinity = std::numeric_limits<double>::infinity();

// A test name for answers typed at the prompts, one per line: "1995\n2\n29\n" is "1995_2_29".
std::string answersName(std::string_view keys) {
    std::string name;
    for (std::size_t start = 0; start < keys.size();) {
        // Without a newline ahead, find gives npos, and min turns that into the end of the text,
        // so a last answer without Enter still gives a piece.
        const std::size_t end = std::min(keys.find('\n', start), keys.size());
        if (!name.empty()) {
            name += '_';
        }
        name += testkit::testName(keys.substr(start, end - start));
        // Steps over the newline. For "q\n" this gives 2, the length of the text, so the loop ends
        // without a further empty piece. An empty answer in the middle or at the end, as in
        // "1995\n1\n\n", does get a turn of its own.
        start = end + 1;
    }
    return name;
}

// Row 23 as it shows a month or day prompt: blanked, with the prompt from column 30.
std::string promptRowWith(std::string_view prompt) {
    // Columns count from 1, so 29 blanks put the prompt at column 30.
    return std::string(29, ' ') + std::string(prompt);
}

// Shared by the prompt tests, directly or through the parameterised classes built on it.
// GoogleTest makes a new fixture for each test, so no run carries over from one test to the next.
class DateEntryTest : public ::testing::Test {
  protected:
    // Start-up and date entry with the keys typed, until date entry hands over or the script
    // runs dry at a prompt.
    void enter(std::string_view keys) {
        // The keys must be queued before the run starts, as the run ends at the first prompt that
        // finds none left.
        run->host.type(keys);
        // The chart is the screen to stop at, so the run ends at the hand-over with the date still
        // as date entry left it. Calling this twice would begin again at start-up, not go on from
        // the prompt.
        exit = run->runScreens(Screen::startUp, Screen::chart);
    }
    // A normal end is not enough by itself, because quitting at a prompt ends normally too; the
    // next screen tells them apart.
    bool reachedChart() const {
        return exit.reason == ProgramExit::Reason::normalEnd && run->nextScreen == Screen::chart;
    }
    // The keys ran out while date entry was still the screen in charge, so it was asking for more.
    // Which prompt it was has to be read from row 23.
    bool waitingAtAPrompt() const {
        return exit.reason == ProgramExit::Reason::scriptEnded &&
               run->nextScreen == Screen::dateEntry;
    }
    // Gives the colour number in the page, not the colour seen. The two differ: colour 3 shows as
    // black on the title page.
    int cellColour(int row, int col) const {
        return testkit::cellColour(run->console.page(0), row, col);
    }
    // Row 23 up to the end of a month or day prompt; the answer cell after it is left out.
    std::string promptRow() const { return testkit::readRowTrimmed(run->console.page(0), 23); }

    // Held by pointer so that a test can replace the run with a new one partway. Anything to be
    // compared with the old run must be copied out first.
    std::unique_ptr<TidewellRun> run = std::make_unique<TidewellRun>();
    ProgramExit exit;
};

TEST_F(DateEntryTest, TypedDateIsHandedToTheChart) {
    enter("1995\n7\n25\n");
    ASSERT_TRUE(reachedChart());
    const tidewell::TidewellState& state = run->state;
    EXPECT_EQ(state.date.year, 1995);
    EXPECT_EQ(state.date.month, 7);
    EXPECT_EQ(state.date.day, 25);
    EXPECT_EQ(state.yearText, "1995");
    // The month table has put the name in place of the typed 7. Until it does, monthName() gives
    // the answer as typed.
    EXPECT_EQ(state.monthName(), "July");
    EXPECT_EQ(state.monthLength(), 31);
    EXPECT_FALSE(tidewell::isLeapYear(state.date.year));
}

// Once the month is taken, the month table's picture of the starting day 24 goes on the title
// page in colour 3, which is black there: its season lines cover 12 cells of row 22 from
// column 30, so that "ign, Weekday" disappears.
TEST_F(DateEntryTest, MonthTablePictureBlanksTheTitlePageUnderItsSeasonLines) {
    enter("1995\n");
    ASSERT_TRUE(waitingAtAPrompt());
    // The text before the month is taken, read from a run of its own, so that the change below is
    // known to come from the month table.
    ASSERT_EQ(run->text(22, 30, 12), "ign, Weekday");
    run = std::make_unique<TidewellRun>();
    enter("1995\n7\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->text(22, 30, 12), "Summer began");
    EXPECT_EQ(cellColour(22, 30), 3);
    // Text drawn in colour 3 can be read from the page but not seen on the screen, because its
    // palette entry is black.
    EXPECT_EQ(run->console.palette()[3], 0);
}

TEST_F(DateEntryTest, EnterAloneTakesTheComputersDate) {
    // One Enter answers for all three parts: there is no month or day prompt after it.
    enter("\n");
    ASSERT_TRUE(reachedChart());
    const tidewell::TidewellState& state = run->state;
    EXPECT_EQ(state.date.year, 2026);
    EXPECT_EQ(state.date.month, 12);
    EXPECT_EQ(state.date.day, 22);
    // The computer's year has a blank in front, unlike a typed year, which is kept just as typed.
    EXPECT_EQ(state.yearText, " 2026");
    EXPECT_EQ(state.monthName(), "December");
    EXPECT_EQ(state.monthLength(), 31);
    EXPECT_FALSE(tidewell::isLeapYear(state.date.year));
}

TEST_F(DateEntryTest, ComputersLeapDayGivesALeapYear) {
    // The clock has to be set before the keys are entered, since date entry reads it during the
    // run.
    run->host.setLocalTime(console::LocalTime{2024, 2, 29, 9, 30, 0, 0});
    enter("\n");
    ASSERT_TRUE(reachedChart());
    EXPECT_EQ(run->state.date.day, 29);
    EXPECT_EQ(run->state.monthName(), "February");
    EXPECT_EQ(run->state.monthLength(), 29);
    EXPECT_TRUE(tidewell::isLeapYear(run->state.date.year));
}

// Each start of date entry resets the date, whatever was there before.
TEST_F(DateEntryTest, StartResetsTheDate) {
    run->state.date.year = 2001;
    run->state.date.month = 3;
    run->state.date.day = 3;
    // With no keys the run stops at the year prompt, when the reset is done and no answer has
    // changed the date yet.
    enter("");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->state.date.year, 1895);
    EXPECT_EQ(run->state.date.month, 7);
    EXPECT_EQ(run->state.date.day, 24);
    EXPECT_EQ(run->console.colour(), 10);
}

// An answer that the year prompt takes, and the number it is read as.
struct AcceptedYear {
    std::string_view answer;
    double year = 0;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one that DateEntryTest already has.
class AcceptedYearTest : public DateEntryTest,
                         public ::testing::WithParamInterface<AcceptedYear> {};

// The answer is kept as typed; its leading number is the year.  The month prompt follows on a
// blanked row 23, in colour 10.
TEST_P(AcceptedYearTest, LeadsToTheMonthPrompt) {
    enter(std::string(GetParam().answer) + "\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->state.date.year, GetParam().year);
    EXPECT_EQ(run->state.yearText, GetParam().answer);
    EXPECT_EQ(promptRow(), promptRowWith("Month (1-12) ?"));
    EXPECT_EQ(cellColour(23, 30), 10);
    EXPECT_EQ(run->row(24), "");
}

// Both ends of the range are here, -32768 and 9999. "1995.5" keeps its fraction. "quit" has no
// leading number and so reads as 0, which is a year in range; it does not quit, as a lone q does.
INSTANTIATE_TEST_SUITE_P(Years, AcceptedYearTest,
                         ::testing::Values(AcceptedYear{"1995", 1995}, AcceptedYear{"9999", 9999},
                                           AcceptedYear{"1500", 1500}, AcceptedYear{"0", 0},
                                           AcceptedYear{"-44", -44}, AcceptedYear{"-32768", -32768},
                                           AcceptedYear{"1995.5", 1995.5}, AcceptedYear{"quit", 0},
                                           AcceptedYear{"2026ad", 2026}),
                         [](const auto& info) { return testkit::testName(info.param.answer); });

class RefusedYearTest : public DateEntryTest,
                        public ::testing::WithParamInterface<std::string_view> {};

// The title page is drawn again over the screen and the year asked again in the same place on
// a blanked row 23, without a message: the screen is just as it was before the answer was typed.
TEST_P(RefusedYearTest, AsksTheYearAgainOnABlankedRow) {
    const std::string answer(GetParam());
    // A run with no keys gives the screen as first asked, for comparison with the screen after a
    // refusal.
    auto firstPrompt = std::make_unique<TidewellRun>();
    firstPrompt->runScreens(Screen::startUp, Screen::chart);

    enter(answer + "\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->console.page(0), firstPrompt->console.page(0));
    EXPECT_EQ(run->text(23, 10, static_cast<int>(yearPrompt.size())), yearPrompt);
    EXPECT_EQ(cellColour(23, 10), 10);
    EXPECT_EQ(run->state.date.month, 7);
    EXPECT_EQ(run->state.date.day, 24);
    // The refused answer is gone from the screen but stays in the state until the next one
    // replaces it.
    EXPECT_EQ(run->state.yearText, answer);
    EXPECT_EQ(run->console.cursorRow(), 23);
    // The prompt is 56 characters long and starts at column 10, so the cursor waits at column 66,
    // ready for the new answer.
    EXPECT_EQ(run->console.cursorCol(), 10 + static_cast<int>(yearPrompt.size()));
}

TEST_P(RefusedYearTest, NextGoodYearIsTaken) {
    // 29 February gets through only in a leap year, so reaching the chart also shows that 1996 is
    // the year in use.
    enter(std::string(GetParam()) + "\n1996\n2\n29\n");
    ASSERT_TRUE(reachedChart());
    EXPECT_EQ(run->state.date.year, 1996);
    EXPECT_EQ(run->state.yearText, "1996");
    EXPECT_EQ(run->state.date.day, 29);
}

// A shorter answer after a refused one shows alone, with nothing of the longer one behind it.
TEST_F(DateEntryTest, NextAnswerIsNotTypedOverTheRefusedOne) {
    // The second answer has no Enter and is still being typed when the keys run out. It is one
    // character shorter than "-40000", so without blanking a last 0 would show behind it.
    enter("-40000\n1e999");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(promptRow(), std::string(9, ' ') + std::string(yearPrompt) + "1e999");
}

// A prompt to reach and the length of the answer to give there.
struct LongAnswerCase {
    std::string_view name;
    std::string_view before;  // the answers that lead to the prompt
    int length = 0;           // nines typed at it
};

class LongRefusedAnswerTest : public DateEntryTest,
                              public ::testing::WithParamInterface<LongAnswerCase> {};

// A refused answer that runs on past the end of row 23, or even scrolls the page up, leaves
// nothing behind: the prompt is asked again on the very screen that asked it first.
TEST_P(LongRefusedAnswerTest, LeavesNothingBehind) {
    const std::string before(GetParam().before);
    enter(before);
    ASSERT_TRUE(waitingAtAPrompt());
    // A copy, not a reference: the run that owns this page is replaced below.
    const console::Page firstAsked = run->console.page(0);
    const std::string rows[] = {run->row(23), run->row(24), run->row(25)};

    run = std::make_unique<TidewellRun>();
    // A row of nines this long is out of range at all three prompts, so the same answer serves for
    // year, month and day.
    enter(before + std::string(static_cast<std::size_t>(GetParam().length), '9') + "\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->row(23), rows[0]);
    EXPECT_EQ(run->row(24), "");
    EXPECT_EQ(run->row(25), "");
    // Checks the first run as well: row 24 was empty when the prompt was first asked, so its being
    // empty now is a true return to that screen.
    EXPECT_EQ(rows[1], "");
    EXPECT_TRUE(run->console.page(0) == firstAsked);
}

// A long year that is taken, with its leading zeros, leaves nothing at the month prompt either.
TEST_F(DateEntryTest, LongAcceptedYearLeavesNothingBehind) {
    enter("1995\n");
    ASSERT_TRUE(waitingAtAPrompt());
    const console::Page shortYear = run->console.page(0);
    run = std::make_unique<TidewellRun>();
    // Forty zeros and 1995 make 44 characters that still read as 1995. Unlike the refused answers,
    // this one leads on to the month prompt, so the page is compared with the one after a short
    // "1995".
    enter(std::string(40, '0') + "1995\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->state.date.year, 1995);
    EXPECT_TRUE(run->console.page(0) == shortYear);
}

// The lengths grow from running past the row, with 20 or 40 nines, to covering more rows with 100
// and scrolling the page with 250. The year needs fewer nines than the others because its longer
// prompt ends further right.
INSTANTIATE_TEST_SUITE_P(Prompts, LongRefusedAnswerTest,
                         ::testing::Values(LongAnswerCase{"Year", "", 20},
                                           LongAnswerCase{"Month", "1995\n", 40},
                                           LongAnswerCase{"Day", "1995\n7\n", 40},
                                           LongAnswerCase{"YearOverTwoRows", "", 100},
                                           LongAnswerCase{"YearScrollingThePage", "", 250},
                                           LongAnswerCase{"MonthScrollingThePage", "1995\n", 250},
                                           LongAnswerCase{"DayScrollingThePage", "1995\n7\n", 250}),
                         [](const auto& info) { return std::string(info.param.name); });

// 10000 and -32769 are one step outside the range at either end. "1e999" and "-1e999" are too
// large for a double and must be refused like other years out of range.
INSTANTIATE_TEST_SUITE_P(Years, RefusedYearTest,
                         ::testing::Values("10000", "99999999", "-32769", "-40000", "1e999",
                                           "-1e999"),
                         [](const auto& info) { return testkit::testName(info.param); });

// An answer that the month prompt refuses, and the number it leaves in the date.
struct RefusedMonth {
    std::string_view answer;
    double month = 0;
};

class RefusedMonthTest : public DateEntryTest,
                         public ::testing::WithParamInterface<RefusedMonth> {};

TEST_P(RefusedMonthTest, AsksTheMonthAgainOnABlankedRow) {
    enter("1995\n" + std::string(GetParam().answer) + "\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(promptRow(), promptRowWith("Month (1-12) ?"));
    EXPECT_EQ(cellColour(23, 30), 10);
    EXPECT_EQ(run->row(24), "");
    // The month table has not been reached, so the name is still the answer as typed, even when
    // that is empty.
    EXPECT_EQ(run->state.monthName(), GetParam().answer);
    EXPECT_EQ(run->state.date.month, GetParam().month);
}

// The range is checked on the number with its fraction, without rounding: 12.5 is above 12 and
// 0.99 is below 1, so both are refused. An empty answer and "quit" read as 0.
INSTANTIATE_TEST_SUITE_P(Months, RefusedMonthTest,
                         ::testing::Values(RefusedMonth{"0", 0}, RefusedMonth{"13", 13},
                                           RefusedMonth{"", 0}, RefusedMonth{"quit", 0},
                                           RefusedMonth{"-1", -1}, RefusedMonth{"12.5", 12.5},
                                           RefusedMonth{"0.99", 0.99},
                                           RefusedMonth{"1e999", infinity}),
                         [](const auto& info) { return testkit::testName(info.param.answer); });

TEST_F(DateEntryTest, FractionalMonthInRangeIsKeptAndHasThirtyOneDays) {
    // 2.5 lies between 1 and 12 and is taken. It equals no month with a shorter length, so it gets
    // 31 days, and day 31 is accepted.
    enter("1995\n2.5\n31\n");
    ASSERT_TRUE(reachedChart());
    EXPECT_EQ(run->state.date.month, 2.5);
    EXPECT_EQ(run->state.monthLength(), 31);
    // The month table knows no such month and leaves the answer in place.
    EXPECT_EQ(run->state.monthName(), "2.5");
}

TEST_F(DateEntryTest, DayPromptIsInColour14AfterTheMonthTable) {
    enter("1995\n4\n");
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(run->state.monthName(), "April");
    EXPECT_EQ(promptRow(), promptRowWith("Day (1-31) ?"));
    // The month prompt was in colour 10; the month table's drawing comes between the two prompts
    // and the day prompt follows in 14.
    EXPECT_EQ(cellColour(23, 30), 14);
    // Still the starting day, as no day has been answered yet.
    EXPECT_EQ(run->state.date.day, 24);
}

// Keys for a whole date, with the day, month length and leap year expected after them. The command
// line tests have a different DateCase; both are in unnamed namespaces, so the two do not clash.
struct DateCase {
    std::string_view keys;
    double day = 0;
    double monthLength = 0;
    bool leapYear = false;
};

class RefusedDayTest : public DateEntryTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(RefusedDayTest, AsksTheDayAgainOnABlankedRow) {
    enter(std::string(GetParam().keys));
    ASSERT_TRUE(waitingAtAPrompt());
    EXPECT_EQ(promptRow(), promptRowWith("Day (1-31) ?"));
    EXPECT_EQ(cellColour(23, 30), 14);
    EXPECT_EQ(run->row(24), "");
    // A refused day is stored all the same, so the state holds it while the prompt asks again.
    EXPECT_EQ(run->state.date.day, GetParam().day);
    EXPECT_EQ(run->state.monthLength(), GetParam().monthLength);
    EXPECT_EQ(tidewell::isLeapYear(run->state.date.year), GetParam().leapYear);
}

// Mostly the first whole day past the end of a month, with the century years 1900 and 2100 having
// no 29 February and 2000 having one. 1995.5 is not a leap year either. Days below 1 are refused
// too: 0, 0.5, and an empty answer or "quit", which read as 0.
INSTANTIATE_TEST_SUITE_P(
    Days, RefusedDayTest,
    ::testing::Values(DateCase{"1900\n2\n29\n", 29, 28, 0}, DateCase{"1995\n2\n29\n", 29, 28, 0},
                      DateCase{"2100\n2\n29\n", 29, 28, 0}, DateCase{"1995.5\n2\n29\n", 29, 28, 0},
                      DateCase{"2000\n2\n30\n", 30, 29, 1}, DateCase{"1995\n4\n31\n", 31, 30, 0},
                      DateCase{"1995\n6\n31\n", 31, 30, 0}, DateCase{"1995\n9\n31\n", 31, 30, 0},
                      DateCase{"1995\n11\n31\n", 31, 30, 0}, DateCase{"1995\n1\n32\n", 32, 31, 0},
                      DateCase{"1995\n1\n0\n", 0, 31, 0}, DateCase{"1995\n1\n\n", 0, 31, 0},
                      DateCase{"1995\n1\nquit\n", 0, 31, 0}, DateCase{"1995\n1\n0.5\n", 0.5, 31, 0},
                      DateCase{"1995\n1\n1e999\n", infinity, 31, 0},
                      DateCase{"1995\n1\n-1e999\n", -infinity, 31, 0}),
    [](const auto& info) { return answersName(info.param.keys); });

class AcceptedDayTest : public DateEntryTest, public ::testing::WithParamInterface<DateCase> {};

// The same three checks as for a refused day, but here the run must have left date entry.
TEST_P(AcceptedDayTest, GoesToTheChart) {
    enter(std::string(GetParam().keys));
    ASSERT_TRUE(reachedChart());
    EXPECT_EQ(run->state.date.day, GetParam().day);
    EXPECT_EQ(run->state.monthLength(), GetParam().monthLength);
    EXPECT_EQ(tidewell::isLeapYear(run->state.date.year), GetParam().leapYear);
}

// The last day of every month length is taken, 28, 29, 30 and 31. Years 0 and -44 are leap years.
// The day 29.5 is not above 30 and is kept with its fraction.
INSTANTIATE_TEST_SUITE_P(
    Days, AcceptedDayTest,
    ::testing::Values(DateCase{"1996\n2\n29\n", 29, 29, 1}, DateCase{"2000\n2\n29\n", 29, 29, 1},
                      DateCase{"2004\n2\n29\n", 29, 29, 1}, DateCase{"1900\n2\n28\n", 28, 28, 0},
                      DateCase{"1995.5\n2\n28\n", 28, 28, 0}, DateCase{"1995\n1\n31\n", 31, 31, 0},
                      DateCase{"1995\n3\n31\n", 31, 31, 0}, DateCase{"1995\n5\n31\n", 31, 31, 0},
                      DateCase{"1995\n7\n31\n", 31, 31, 0}, DateCase{"1995\n8\n31\n", 31, 31, 0},
                      DateCase{"1995\n10\n31\n", 31, 31, 0}, DateCase{"1995\n12\n31\n", 31, 31, 0},
                      DateCase{"1995\n4\n30\n", 30, 30, 0}, DateCase{"1995\n4\n1\n", 1, 30, 0},
                      DateCase{"1995\n4\n29.5\n", 29.5, 30, 0}, DateCase{"0\n2\n29\n", 29, 29, 1},
                      DateCase{"-44\n2\n29\n", 29, 29, 1}),
    [](const auto& info) { return answersName(info.param.keys); });

// A wrong day brings back only the day prompt: the next answer is a day, not a month.
TEST_F(DateEntryTest, AfterAWrongDayTheMonthStays) {
    // 12 would do as a month as well as a day, so the state tells which prompt took it: the month
    // is still 4 and the day is 12.
    enter("1995\n4\n31\n12\n");
    ASSERT_TRUE(reachedChart());
    EXPECT_EQ(run->state.date.month, 4);
    EXPECT_EQ(run->state.date.day, 12);
    EXPECT_EQ(run->state.monthName(), "April");
}

class QuitAnswerTest : public DateEntryTest,
                       public ::testing::WithParamInterface<std::string_view> {};

// Q or q at any prompt runs the exit sequence over the title page, which ends the program on
// an all-black screen.
TEST_P(QuitAnswerTest, EndsTheProgramOnABlackScreen) {
    run->host.type(GetParam());
    // This calls run() and not enter(), because the exit sequence has to play to its end and the
    // program's own exit is what is checked.
    const ProgramExit ended = run->run();
    EXPECT_EQ(ended.reason, ProgramExit::Reason::normalEnd);
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_TRUE(run->allBlack(0));
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    const auto& shown = run->host.presentedPage().pixels;
    // The page and what the host last presented are checked separately, since a page could be
    // black without having been shown.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](std::uint8_t p) { return p == 0; }));
    // No key is left over, so the program did not end before it had read the whole script.
    EXPECT_TRUE(run->host.scriptEmpty());
}

// A quit works at the first asking of each prompt and also after a refused year, month or day.
// Blanks around the q do not matter.
INSTANTIATE_TEST_SUITE_P(Prompts, QuitAnswerTest,
                         ::testing::Values("q\n", "Q\n", "1995\nq\n", "1995\nQ\n", "1995\n7\nq\n",
                                           "1995\n7\nQ\n", "10000\nq\n", "1995\n13\nq\n",
                                           "1995\n2\n30\nq\n", "  q  \n"),
                         [](const auto& info) { return answersName(info.param); });

struct MonthDays {
    double year = 0;
    double month = 0;
    double monthLength = 0;
    bool leapYear = false;
};

// A plain parameterised test without the fixture, as the month length needs only a state and no
// screens.
class DaysInMonthTest : public ::testing::TestWithParam<MonthDays> {};

TEST_P(DaysInMonthTest, GivesLengthAndLeapYear) {
    tidewell::TidewellState state;
    state.date.year = GetParam().year;
    state.date.month = GetParam().month;
    // Set here and checked again at the end: working out the month length must leave the day
    // alone.
    state.date.day = 17;
    EXPECT_EQ(state.monthLength(), GetParam().monthLength);
    EXPECT_EQ(tidewell::isLeapYear(state.date.year), GetParam().leapYear);
    EXPECT_EQ(state.date.day, 17);
}

// Years that divide by 4 are leap years, but centuries only if they divide by 400: 2000, 2400 and
// -400 are, 1900, 2100 and -100 are not. The leap year flag does not depend on the month, so July
// 1996 has it with 31 days. Months that are no whole number from 1 to 12, such as 2.5 and 0, have
// 31 days.
INSTANTIATE_TEST_SUITE_P(
    Months, DaysInMonthTest,
    ::testing::Values(
        MonthDays{1995, 1, 31, 0}, MonthDays{1995, 2, 28, 0}, MonthDays{1995, 3, 31, 0},
        MonthDays{1995, 4, 30, 0}, MonthDays{1995, 5, 31, 0}, MonthDays{1995, 6, 30, 0},
        MonthDays{1995, 7, 31, 0}, MonthDays{1995, 8, 31, 0}, MonthDays{1995, 9, 30, 0},
        MonthDays{1995, 10, 31, 0}, MonthDays{1995, 11, 30, 0}, MonthDays{1995, 12, 31, 0},
        MonthDays{1996, 2, 29, 1}, MonthDays{2000, 2, 29, 1}, MonthDays{1900, 2, 28, 0},
        MonthDays{2100, 2, 28, 0}, MonthDays{2400, 2, 29, 1}, MonthDays{1996, 7, 31, 1},
        MonthDays{1900, 4, 30, 0}, MonthDays{1995.5, 2, 28, 0}, MonthDays{0, 2, 29, 1},
        MonthDays{-44, 2, 29, 1}, MonthDays{-100, 2, 28, 0}, MonthDays{-400, 2, 29, 1},
        MonthDays{1996, 2.5, 31, 1}, MonthDays{1996, 3.999, 31, 1}, MonthDays{1996, 0, 31, 1}),
    [](const auto& info) {
        // Year and month are both needed in the name, as many cases share one or the other and
        // GoogleTest wants no name twice.
        return "Year" + testkit::testName(info.param.year) + "_Month" +
               testkit::testName(info.param.month);
    });

}  // namespace
