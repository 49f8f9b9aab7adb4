// SPDX-License-Identifier: MIT
#include "tidewell/screens/menu.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/golden.hpp"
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
using tidewell_test::clockColour;
using tidewell_test::clockOn;
using tidewell_test::clockXPx;
using tidewell_test::clockYPx;
using tidewell_test::currentDate;
using tidewell_test::dateKeys;
using tidewell_test::moonDayLine;
using tidewell_test::moonDayRow;
using tidewell_test::runFrom;
using tidewell_test::TidewellRun;
using tidewell_test::watchedRun;

// Leaves out pixel row yPx, where a line of the box runs through the cells.
testkit::PixelFilter pixelRow(int yPx) {
    // The x argument is ignored, so the row is left out across the full width of every cell it
    // crosses.
    return [yPx](int, int y) { return y == yPx; };
}

// Compares glyph by glyph, one column per character from col, and stops at the first cell that
// differs. The text does not wrap to the next row, and an empty text passes without looking at the
// page. The cast to an unsigned byte keeps character codes above 127 from turning negative where
// char is signed.
bool textShows(const Page& page, int row, int col, const std::string& text, int colour,
               const testkit::PixelFilter& leaveOut = {}) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!testkit::cellShowsGlyph(page, row, col + static_cast<int>(index),
                                     static_cast<std::uint8_t>(text[index]), colour, leaveOut)) {
            return false;
        }
    }
    return true;
}

int pixelsOfColour(const Page& page, int colour) {
    int count = 0;
    for (const std::uint8_t pixel : page.pixels) {
        count += pixel == colour ? 1 : 0;
    }
    return count;
}

// The golden picture's name and the "Autumn began" line checked below both belong to this date, so
// changing it means changing them too.
const CivilDate december9th1992{1992, 12, 9};

// The shadow and the box are pinned to the pixel by the golden chart with the menu.
TEST(MenuPanel, TextsInLightCyanUnderTheChart) {
    auto run = std::make_unique<TidewellRun>();
    // With no keys after the date the script runs dry at the menu, which leaves the chart and its
    // panel on page 0 to be read.
    runFrom(*run, december9th1992, "");
    ASSERT_EQ(run->nextScreen, Screen::menu);
    const Page& page = run->console.page(0);
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    EXPECT_EQ(run->console.colour(), 11);
    // The box's title line (pixel row 264) runs through the cells of row 19.
    EXPECT_TRUE(textShows(page, 19, 5, "         MENU", 11, pixelRow(264)));
    EXPECT_TRUE(textShows(page, 20, 5, "N = +1 Day    I = Info", 11));
    EXPECT_TRUE(textShows(page, 21, 5, "B = -1 Day    Q = Quit", 11));
    EXPECT_TRUE(textShows(page, 22, 5, "F = Next Full Moon", 11));
    EXPECT_TRUE(textShows(page, 23, 5, "P = Print Full Moons", 11));
}

TEST(MenuPanel, RestoresTheDefaultPaletteSoTheSeasonLinesShow) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, december9th1992, "");
    EXPECT_EQ(run->console.palette(), console::defaultPalette);
    // The month table's axis line and season lines are drawn in colour 3.
    EXPECT_GT(pixelsOfColour(run->console.page(0), 3), 100);
    // The words and their colour are checked apart; the colour is sampled at the first letter's
    // cell, row 22, column 30.
    EXPECT_EQ(run->text(22, 30, 12), "Autumn began");
    EXPECT_EQ(testkit::cellColour(run->console.page(0), 22, 30), 3);
}

TEST(MenuPanel, GoldenChartWithMenu) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, december9th1992, "");
    // The golden comparison takes the palette as well, so a wrong palette stops the test here,
    // before it can show up as a picture that differs.
    ASSERT_EQ(run->console.palette(), console::defaultPalette);
    testkit::expectMatchesGolden(run->console.page(0), run->console.palette(),
                                 "chart_menu_1992_12_09");
}

// The year text tells where the year came from: as typed it has no leading space ("2024"), but
// once a step has crossed into another year it is written anew with one (" 2027").
struct StepCase {
    CivilDate start;
    std::string keys;
    CivilDate expected;
    std::string yearText;
    std::string monthName;
    double monthLength = 0;
};

class DayStepping : public testing::TestWithParam<StepCase> {};

TEST_P(DayStepping, LandsOnTheCalendarNeighbourAndRedrawsTheChart) {
    const StepCase& c = GetParam();
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, c.start, c.keys);
    ASSERT_EQ(run->nextScreen, Screen::menu);
    // This runs the program a second time with the expected date typed at the prompts and compares
    // the two moon-day lines, so a step must reach the same chart as typing the date.
    expectChartedDate(*run, c.expected, c.yearText, c.monthName, c.monthLength);
}

// 1900 is divisible by 100 but not by 400, so stepping back from 1 March gives the 28th; 2000 is
// divisible by 400 and gives the 29th. "NB" from 31 December 1999 returns to the same date, yet
// its year text becomes " 1999", because the year was left and entered again.
INSTANTIATE_TEST_SUITE_P(
    AcrossMonthsYearsAndLeapDays, DayStepping,
    testing::Values(StepCase{{2026, 12, 31}, "N", {2027, 1, 1}, " 2027", "January", 31},
                    StepCase{{2027, 1, 1}, "B", {2026, 12, 31}, " 2026", "December", 31},
                    StepCase{{1900, 3, 1}, "B", {1900, 2, 28}, "1900", "February", 28},
                    StepCase{{2000, 3, 1}, "B", {2000, 2, 29}, "2000", "February", 29},
                    StepCase{{2023, 3, 1}, "b", {2023, 2, 28}, "2023", "February", 28},
                    StepCase{{2024, 4, 30}, "N", {2024, 5, 1}, "2024", "May", 31},
                    StepCase{{2024, 5, 1}, "B", {2024, 4, 30}, "2024", "April", 30},
                    StepCase{{2024, 2, 28}, "n", {2024, 2, 29}, "2024", "February", 29},
                    StepCase{{2024, 2, 29}, "N", {2024, 3, 1}, "2024", "March", 31},
                    StepCase{{2023, 2, 28}, "N", {2023, 3, 1}, "2023", "March", 31},
                    StepCase{{2024, 6, 15}, "N", {2024, 6, 16}, "2024", "June", 30},
                    StepCase{{2024, 6, 15}, "B", {2024, 6, 14}, "2024", "June", 30},
                    StepCase{{1999, 12, 31}, "NB", {1999, 12, 31}, " 1999", "December", 31},
                    StepCase{{1999, 12, 30}, "NNN", {2000, 1, 2}, " 2000", "January", 31}),
    [](const auto& info) {
        // Names within a suite must be unique, and 15 June 2024 starts two cases, so the keys are
        // part of the name: "2024_6_15_N" and "2024_6_15_B".
        return tidewell_test::dateName(info.param.start) + "_" + info.param.keys;
    });

TEST(DayStepping, TypedYearKeepsItsTextWhileTheYearStays) {
    auto run = std::make_unique<TidewellRun>();
    // The step crosses from June to July but stays in 2024, so the text typed here must survive
    // without the leading space that a change of year brings.
    run->host.type("2024\n06\n30\nN");
    run->runScreens(Screen::startUp);
    EXPECT_EQ(currentDate(run->state), (CivilDate{2024, 7, 1}));
    EXPECT_EQ(run->state.yearText, "2024");
}

// Each lower-case command key leaves exactly what its capital leaves.
TEST(MenuKeys, LowerCaseCommandsActLikeCapitals) {
    struct Case {
        std::string lower;
        std::string upper;
    };
    // Only the command letter changes case; what follows it, such as the count "2" and its Enter
    // after P, is the same in both runs.
    const Case cases[] = {
        {"n", "N"}, {"b", "B"}, {"ixyzw", "Ixyzw"}, {"f", "F"}, {"p2\n", "P2\n"}, {"q", "Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower);
        auto lower = std::make_unique<TidewellRun>();
        auto upper = std::make_unique<TidewellRun>();
        const ProgramExit lowerExit = runFrom(*lower, december9th1992, c.lower);
        const ProgramExit upperExit = runFrom(*upper, december9th1992, c.upper);
        EXPECT_EQ(lowerExit.reason, upperExit.reason);
        EXPECT_EQ(currentDate(lower->state), currentDate(upper->state));
        EXPECT_EQ(lower->state.fullMoonsLeft, upper->state.fullMoonsLeft);
        EXPECT_EQ(lower->host.printedLines(), upper->host.printedLines());
        EXPECT_EQ(lower->console.visiblePageIndex(), upper->console.visiblePageIndex());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of both pages.
        EXPECT_TRUE(lower->console.page(0) == upper->console.page(0));
        EXPECT_TRUE(lower->console.page(1) == upper->console.page(1));
    }
    // And the capitals do something: the date moved, the list was printed.
    auto stepped = std::make_unique<TidewellRun>();
    runFrom(*stepped, december9th1992, "n");
    EXPECT_EQ(currentDate(stepped->state), (CivilDate{1992, 12, 10}));
    auto printed = std::make_unique<TidewellRun>();
    runFrom(*printed, december9th1992, "p2\n");
    EXPECT_EQ(printed->host.printedLines().size(), 2U);
}

// 22 December 2026 has moon day 14.127357; day by day the moon day grows by one.
const CivilDate december22nd2026{2026, 12, 22};

TEST(MenuKeys, SeveralKeysTypedAtOnceEachDrawTheirChart) {
    auto run = watchedRun();
    runFrom(*run, december22nd2026, "nnnB");
    // Only the four menu keys are counted, not those that typed the date. The assertion also
    // guards the indexing below.
    ASSERT_EQ(run->host.keysTaken.size(), 4U);
    // Each entry is the date before its key acts: the first n is taken on the 22nd and B on the
    // 25th, so the run ends on the 24th, whose moon-day line is moonDays[2].
    const CivilDate seen[] = {december22nd2026, {2026, 12, 23}, {2026, 12, 24}, {2026, 12, 25}};
    const std::string moonDays[] = {" Moon Day = 14.1274", " Moon Day = 15.1274",
                                    " Moon Day = 16.1274", " Moon Day = 17.1274"};
    for (std::size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // When the key loop takes the next key, the chart of the date before it is complete.
        EXPECT_EQ(run->host.keysTaken[index].date, seen[index]);
        EXPECT_EQ(run->host.keysTaken[index].moonDayText, moonDays[index]);
    }
    EXPECT_EQ(currentDate(run->state), (CivilDate{2026, 12, 24}));
    EXPECT_EQ(moonDayLine(run->console.page(0)), moonDays[2]);
}

TEST(MenuKeys, NewChartIsShownWithinOneFrame) {
    auto run = watchedRun();
    // The scripted waits add up to 20 + 16 = 36 ms, the limit checked below, so the new chart has
    // to be presented within the 16 ms after the key.
    run->host.type(dateKeys(december22nd2026)).idle(20).type("n").idle(16);
    run->runScreens(Screen::startUp);
    ASSERT_GE(run->host.moonDayLinesShown.size(), 2U);
    EXPECT_EQ(run->host.moonDayLinesShown.back(), " Moon Day = 15.1274");
    EXPECT_LE(run->host.elapsedMs(), 36);
}

TEST(MenuClock, DrawnEnlargedOnPageZeroAndShowsEverySecond) {
    auto run = watchedRun();
    run->host.type(dateKeys(december9th1992));
    // 24 steps of 250 ms make 6 seconds, with several steps in each second. The host records a
    // clock text only when it differs from the last one, so repeats within a second fold into one
    // entry, while a skipped second would still break the comparison.
    for (int step = 0; step < 24; ++step) {
        run->host.idle(250);
    }
    run->runScreens(Screen::startUp);
    // The scenario clock starts at 12:00:00; 24 quarter seconds later it reads 12:00:06.
    EXPECT_EQ(clockOn(run->console.page(0)), "12:00:06");
    const std::vector<std::string> everySecond = {"12:00:00", "12:00:01", "12:00:02", "12:00:03",
                                                  "12:00:04", "12:00:05", "12:00:06"};
    std::vector<std::string> shown = run->host.clocksShown;
    // Pictures before the menu (the title page and the prompts) show no clock.
    std::erase_if(shown, [](const std::string& clock) { return !clock.starts_with("12:"); });
    EXPECT_EQ(shown, everySecond);
}

TEST(MenuClock, PaintsItsCellsBackgroundBlack) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, december9th1992, "");
    const Page& page = run->console.page(0);
    // Eight characters at scale 2 take 16 by 28 pixels each, so the area runs from x 230 to 357
    // and from y 320 to 347.
    for (int yPx = clockYPx; yPx < clockYPx + 28; ++yPx) {
        for (int xPx = clockXPx; xPx < clockXPx + 8 * 16; ++xPx) {
            ASSERT_TRUE(page.at(xPx, yPx) == 0 || page.at(xPx, yPx) == clockColour)
                << xPx << "," << yPx;
        }
    }
    // An area left wholly black would pass the loop above; reading the digits shows that the clock
    // was drawn there.
    EXPECT_EQ(clockOn(page), "12:00:00");
}

}  // namespace
