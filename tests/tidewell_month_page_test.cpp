// SPDX-License-Identifier: MIT
// The month page: M from the true Moon's chart opens the chart's month as a grid of weeks,
// Monday first; each day shows the Moon's lit part at local noon, the principal phases their
// local times and the full moon an eclipse; today is framed; N and B turn the months.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "console/palette.hpp"
#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/facts/month_facts.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/month_page.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_menu_scenarios.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell::Screen;
using tidewell::View;
using tidewell_test::CivilDate;
using tidewell_test::runFrom;
using tidewell_test::TidewellRun;
using tidewell_test::zoneNamed;

// The true Moon in a zone's local time, for as long as the tests run.
const tidewell::TrueMoon& trueMoonIn(const std::string& zone) {
    static std::map<std::string, tidewell::TrueMoon> models;
    return models.try_emplace(zone, zoneNamed(zone)).first->second;
}

std::unique_ptr<TidewellRun> trueMoonRun(const char* zone, View view) {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = trueMoonIn(zone);
    run->state.sky = {tidewell::placeOfZone(zone), view, tidewell::Weekday::monday,
                      zoneNamed(zone)};
    return run;
}

// The text of a day's cell, three rows of eleven columns from its gutter.
struct CellText {
    std::string number;
    std::string mark;
    std::string phase;
};

CellText cellText(const console::Page& page, int week, int column) {
    const int row = 4 + 3 * week;
    const int col = 3 + 11 * column;
    return {testkit::readRowTrimmed(page, row, col, col + 1),
            testkit::readRowTrimmed(page, row + 1, col, col + 6),
            testkit::readRowTrimmed(page, row + 2, col, col + 9)};
}

TEST(MonthPage, OpensWithMAndTurnsTheMonthsWithNAndB) {
    auto run = trueMoonRun("Europe/Berlin", View::north);
    runFrom(*run, {2027, 1, 15}, "M");
    const console::Page& page = run->console.activePage();
    EXPECT_EQ(testkit::readRowTrimmed(page, 1, 2, 60), "THE MONTH > January 2027");
    EXPECT_EQ(testkit::readRowTrimmed(page, 3, 3, 80),
              "Mon        Tue        Wed        Thu        Fri        Sat        Sun");
    // 1 January 2027 is a Friday; the 31st a Sunday, in the fifth week.
    EXPECT_EQ(cellText(page, 0, 4).number, "1");
    EXPECT_EQ(cellText(page, 4, 6).number, "31");
    EXPECT_EQ(cellText(page, 0, 3).number, "");
    auto turned = trueMoonRun("Europe/Berlin", View::north);
    runFrom(*turned, {2027, 1, 15}, "MNNB");
    EXPECT_EQ(testkit::readRowTrimmed(turned->console.activePage(), 1, 2, 60),
              "THE MONTH > February 2027");
    auto back = trueMoonRun("Europe/Berlin", View::north);
    runFrom(*back, {2027, 1, 15}, "Mx");
    EXPECT_EQ(back->nextScreen, Screen::menu);
    EXPECT_EQ(back->state.date.month, 1);
}

// Where the locale starts the week on Sunday, the grid does too.
TEST(MonthPage, TheWeekStartsOnTheLocalesDay) {
    auto run = trueMoonRun("Europe/Berlin", View::north);
    run->state.sky.weekStart = tidewell::Weekday::sunday;
    runFrom(*run, {2027, 1, 15}, "M");
    const console::Page& page = run->console.activePage();
    EXPECT_EQ(testkit::readRowTrimmed(page, 3, 3, 80),
              "Sun        Mon        Tue        Wed        Thu        Fri        Sat");
    EXPECT_EQ(cellText(page, 0, 5).number, "1");   // Friday
    EXPECT_EQ(cellText(page, 5, 0).number, "31");  // Sunday, in a sixth week
}

TEST(MonthPage, TheMeanMonthHasNone) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, {2027, 1, 15}, "M");
    EXPECT_EQ(run->nextScreen, Screen::dateEntry);
}

// The phases of January 2027 in Berlin, at their local minutes (the full moon of 22 January at
// 13:17 CET, as the full-moon list has it), and the first of them framed as today.
TEST(MonthPage, MarksThePhasesAtTheirLocalTimesAndFramesToday) {
    auto run = trueMoonRun("Europe/Berlin", View::north);
    run->host.setLocalTime({2027, 1, 4, 12, 0, 0, 0});
    runFrom(*run, {2027, 1, 15}, "M");
    const console::Page& page = run->console.activePage();
    const tidewell::MonthFacts facts =
        tidewell::monthFactsFor(zoneNamed("Europe/Berlin"), 2027, 1, tidewell::Weekday::monday);
    int phases = 0;
    for (const tidewell::MonthDay& day : facts.days) {
        if (day.day == 4) {
            continue;  // today's frame runs through its cell, read below
        }
        const CellText text = cellText(page, day.week, day.column);
        EXPECT_EQ(text.number, std::to_string(day.day));
        if (day.phase) {
            ++phases;
            char expected[16];
            std::snprintf(expected, sizeof expected, "%s %02d:%02d",
                          std::string(tidewell::phaseMarkName(day.phase->phase)).c_str(),
                          day.phase->hour, day.phase->minute);
            EXPECT_EQ(text.phase, expected) << day.day;
        } else {
            EXPECT_EQ(text.phase, "") << day.day;
        }
    }
    EXPECT_EQ(phases, 4);
    EXPECT_EQ(cellText(page, 3, 4).phase, "Full 13:17");  // Friday 22 January
    // Today, Monday 4 January, has the yellow frame round its cell.
    const int leftPx = 8 * 1;
    const int topPx = 14 * 6;
    EXPECT_EQ(page.at(leftPx, topPx + 20), console::colour::yellow);
    EXPECT_EQ(page.at(leftPx + 87, topPx + 20), console::colour::yellow);
    EXPECT_NE(page.at(leftPx + 88, topPx + 20 + 14 * 3), console::colour::yellow);
    const testkit::PixelFilter frame = [&](int xPx, int yPx) {
        return page.at(xPx, yPx) == console::colour::yellow;
    };
    EXPECT_TRUE(testkit::cellShowsGlyph(page, 7, 3, '4', console::colour::white, frame));
}

// The apogee of 7 January 2027 (08:00 UT) and the perigee of 21 January (22:00 UT, 23:00 CET), as
// a search of an independent ephemeris's distance finds them.
TEST(MonthPage, MarksThePerigeeAndTheApogeeOnTheirLocalDates) {
    auto run = trueMoonRun("Europe/Berlin", View::north);
    runFrom(*run, {2027, 1, 15}, "M");
    const console::Page& page = run->console.activePage();
    EXPECT_EQ(testkit::readRowTrimmed(page, 4 + 3, 3 + 33 + 3, 3 + 33 + 5), "Apo");
    EXPECT_EQ(testkit::readRowTrimmed(page, 4 + 9, 3 + 33 + 3, 3 + 33 + 5), "Per");
    int marked = 0;
    for (const tidewell::MonthDay& day :
         tidewell::monthFactsFor(zoneNamed("Europe/Berlin"), 2027, 1, tidewell::Weekday::monday)
             .days) {
        marked += day.apsis.has_value();
    }
    EXPECT_EQ(marked, 2);
}

TEST(MonthPage, TheFullMoonOfAnEclipseSaysSo) {
    auto run = trueMoonRun("Australia/Sydney", View::south);
    runFrom(*run, {2026, 3, 3}, "M");
    // Tuesday 3 March 2026, the total eclipse: the second week's second column, since the
    // 1st is a Sunday.
    const CellText text = cellText(run->console.activePage(), 1, 1);
    EXPECT_EQ(text.number, "3");
    EXPECT_EQ(text.mark, "Eclipse");
    EXPECT_TRUE(text.phase.starts_with("Full ")) << text.phase;
}

// The white part of each day's disk is its lit fraction at local noon, and it lies on the
// right of a waxing Moon in the north, on the left in the south.
TEST(MonthPage, EachDaysDrawnLitPartMatchesItsLitFraction) {
    for (const View view : {View::north, View::south}) {
        auto run = trueMoonRun("Europe/Berlin", view);
        runFrom(*run, {2027, 1, 15}, "M");
        const console::Page& page = run->console.activePage();
        const tidewell::MonthFacts facts =
            tidewell::monthFactsFor(zoneNamed("Europe/Berlin"), 2027, 1, tidewell::Weekday::monday);
        for (const tidewell::MonthDay& day : facts.days) {
            const int centreX = 8 * (1 + 11 * day.column) + 75;
            const int centreY = 14 * (3 + 3 * day.week) + 14;
            int inside = 0;
            int lit = 0;
            int litRightOfCentre = 0;
            for (int dy = -8; dy <= 8; ++dy) {
                for (int dx = -11; dx <= 11; ++dx) {
                    const std::uint8_t pixel = page.at(centreX + dx, centreY + dy);
                    if (pixel == console::colour::white || pixel == console::colour::darkGrey) {
                        ++inside;
                        lit += pixel == console::colour::white;
                        litRightOfCentre += pixel == console::colour::white && dx > 0;
                    }
                }
            }
            ASSERT_GT(inside, 0) << day.day;
            EXPECT_NEAR(static_cast<double>(lit) / inside, day.litFraction, 0.06) << day.day;
            if (day.litFraction > 0.1 && day.litFraction < 0.9) {
                const bool litOnRight = 2 * litRightOfCentre > lit;
                EXPECT_EQ(litOnRight, day.waxing == (view == View::north)) << day.day;
            }
        }
    }
}

// With the scenarios' clock of 22 December 2026, no day of January 2027 is framed; the web page's
// test holds its page against the same image.
TEST(MonthPage, MatchesItsGoldenImage) {
    auto run = trueMoonRun("Europe/Berlin", View::north);
    runFrom(*run, {2027, 1, 15}, "M");
    testkit::expectMatchesGolden(run->console.activePage(), run->console.palette(),
                                 "month_page_berlin_2027_1");
}

}  // namespace
