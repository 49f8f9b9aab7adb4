// SPDX-License-Identifier: MIT
#include "tidewell/almanac/month_table.hpp"

#include "tidewell/screens/chart_facts_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/page.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/screen_reader.hpp"

namespace {

struct Point {
    int xPx = 0;
    int yPx = 0;
};

// The table's row for a month and day, drawn on a fresh console.
struct Table {
    // The lookup happens here and the drawing waits for run(), so a test can read the row, or copy
    // the blank page, before anything is drawn.
    Table(double month, double day) : row(tidewell::lookUpMonthTable(month, day)) {}
    void run() { tidewell::drawMonthTable(row, console); }
    const console::Page& page() const { return console.page(0); }

    tidewell::MonthTableRow row;
    // Must stay above the console: members are built in the order they are declared, and the
    // console's initialiser takes this host. They are destroyed in reverse, so the host also
    // outlives it.
    hosts::HeadlessHost host;
    console::Console console{host};
};

// The season lines take text rows 22 and 23 (from pixel row 294); the axis line lies above.
constexpr int lastAxisRowPx = 293;

// Counts colour 3 from the top pixel row down to lastAxisRowPx. The season lines are written in
// colour 3 too, so scanning further would add their text to the count.
int axisPixelCount(const console::Page& page) {
    int count = 0;
    for (int yPx = 0; yPx <= lastAxisRowPx; ++yPx) {
        for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
            count += page.at(xPx, yPx) == 3 ? 1 : 0;
        }
    }
    return count;
}

// Every pair has its midpoint at (412, 262): here (400 + 424) / 2 and (235 + 289) / 2. Seven lines
// serve twelve signs, so Leo reuses Gemini's, Virgo Taurus's, Libra the upright one Aries has,
// Scorpio Pisces's and Sagittarius Aquarius's.
constexpr Point capricornFrom{400, 235}, capricornTo{424, 289};
constexpr Point aquariusFrom{404, 233}, aquariusTo{420, 291};
constexpr Point piscesFrom{416, 292}, piscesTo{408, 232};
constexpr Point uprightFrom{412, 232}, uprightTo{412, 292};
constexpr Point taurusFrom{416, 232}, taurusTo{408, 292};
constexpr Point geminiFrom{420, 233}, geminiTo{404, 291};
constexpr Point cancerFrom{424, 235}, cancerTo{400, 289};

// Sign and planting advice are compared as one string. The advice does not simply alternate: Leo
// and Virgo are both "Don't plant", Libra and Scorpio both "OK to plant".
constexpr const char* capricorn = "Capricorn, The Goat (OK to plant)";
constexpr const char* aquarius = "Aquarius, The Water Bearer (Don't plant)";
constexpr const char* pisces = "Pisces, The Fishes (OK to plant)";
constexpr const char* aries = "Aires, The Ram (Don't plant)";
constexpr const char* taurus = "Taurus, The Bull (OK to plant)";
constexpr const char* gemini = "Gemini, The Twins (Don't plant)";
constexpr const char* cancer = "Cancer, The Crab (OK to plant)";
constexpr const char* leo = "Leo, The Lion (Don't plant)";
constexpr const char* virgo = "Virgo, The Virgin (Don't plant)";
constexpr const char* libra = "Libra, The Balance (OK to plant)";
constexpr const char* scorpio = "Scorpio, The Scorpion (OK to plant)";
constexpr const char* sagittarius = "Sagittarius, The Archer (Don't plant)";

// Each string fills the 12 columns from 30 to 41, padded with spaces where needed, because the
// tests compare the columns as read, without trimming.
struct SeasonLines {
    const char* began = "";
    const char* date = "";
};
constexpr SeasonLines winter{"Winter began", "22 December "};
constexpr SeasonLines spring{"Spring began", "21 March    "};
constexpr SeasonLines summer{"Summer began", "21 June     "};
constexpr SeasonLines autumn{"Autumn began", "22 September"};

// The order of the two axis ends does not matter: the test looks at both pixels and takes absolute
// differences for the length.
struct DayCase {
    int month = 0;
    int day = 0;
    const char* monthName = "";
    const char* zodiacText = "";
    SeasonLines season;
    Point axisFrom;
    Point axisTo;
};

// Both sides of each change of sign, and the ends of the year. The season changes on four of the
// same days, 21 March, 21 June, 22 September and 22 December; Capricorn and winter run on across
// the new year.
const DayCase boundaryDays[] = {
    {1, 1, "January", capricorn, winter, capricornFrom, capricornTo},
    {1, 19, "January", capricorn, winter, capricornFrom, capricornTo},
    {1, 20, "January", aquarius, winter, aquariusFrom, aquariusTo},
    {1, 31, "January", aquarius, winter, aquariusFrom, aquariusTo},
    {2, 1, "February", aquarius, winter, aquariusFrom, aquariusTo},
    {2, 18, "February", aquarius, winter, aquariusFrom, aquariusTo},
    {2, 19, "February", pisces, winter, piscesFrom, piscesTo},
    {2, 29, "February", pisces, winter, piscesFrom, piscesTo},
    {3, 20, "March", pisces, winter, piscesFrom, piscesTo},
    {3, 21, "March", aries, spring, uprightFrom, uprightTo},
    {4, 19, "April", aries, spring, uprightFrom, uprightTo},
    {4, 20, "April", taurus, spring, taurusFrom, taurusTo},
    {5, 20, "May", taurus, spring, taurusFrom, taurusTo},
    {5, 21, "May", gemini, spring, geminiFrom, geminiTo},
    {6, 20, "June", gemini, spring, geminiFrom, geminiTo},
    {6, 21, "June", cancer, summer, cancerFrom, cancerTo},
    {7, 22, "July", cancer, summer, cancerFrom, cancerTo},
    {7, 23, "July", leo, summer, geminiFrom, geminiTo},
    {8, 22, "August", leo, summer, geminiFrom, geminiTo},
    {8, 23, "August", virgo, summer, taurusFrom, taurusTo},
    {9, 21, "September", virgo, summer, taurusFrom, taurusTo},
    {9, 22, "September", libra, autumn, uprightFrom, uprightTo},
    {10, 22, "October", libra, autumn, uprightFrom, uprightTo},
    {10, 23, "October", scorpio, autumn, piscesFrom, piscesTo},
    {11, 21, "November", scorpio, autumn, piscesFrom, piscesTo},
    {11, 22, "November", sagittarius, autumn, aquariusFrom, aquariusTo},
    {12, 21, "December", sagittarius, autumn, aquariusFrom, aquariusTo},
    {12, 22, "December", capricorn, winter, capricornFrom, capricornTo},
    {12, 31, "December", capricorn, winter, capricornFrom, capricornTo},
};

TEST(MonthTable, BoundaryDays) {
    for (const DayCase& c : boundaryDays) {
        // Names the failing case day first, so 20 January shows as 20.1.
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month);
        auto table = std::make_unique<Table>(c.month, c.day);
        table->run();
        const console::Page& page = table->page();
        EXPECT_EQ(table->row.monthName, c.monthName);
        EXPECT_EQ(table->row.zodiacText(), c.zodiacText);
        EXPECT_EQ(testkit::readRow(page, 22, 30, 41), c.season.began);
        EXPECT_EQ(testkit::readRow(page, 23, 30, 41), c.season.date);
        // Colour 3 is shared by the season text and the axis line.
        EXPECT_EQ(testkit::cellColour(page, 22, 30), 3);
        EXPECT_EQ(page.at(c.axisFrom.xPx, c.axisFrom.yPx), 3);
        EXPECT_EQ(page.at(c.axisTo.xPx, c.axisTo.yPx), 3);
        // The midpoint common to all the axis lines.
        EXPECT_EQ(page.at(412, 262), 3);
        // One solid line and nothing else above the season lines.
        const int length = std::max(std::abs(c.axisTo.xPx - c.axisFrom.xPx),
                                    std::abs(c.axisTo.yPx - c.axisFrom.yPx)) +
                           1;
        // These lines are steeper than they are wide, so they have one pixel per row: Capricorn's
        // spans 24 by 54 and gives 55, the upright one 0 by 60 and gives 61. A second line, or a
        // gap, would change the count.
        EXPECT_EQ(axisPixelCount(page), length);
        // The drawing leaves the console's colour at 14, although its season lines are in 3.
        EXPECT_EQ(table->console.colour(), 14);
    }
}

// A day between 20 and 21 March belongs to both halves of the month. The whole days in
// boundaryDays draw one line each, but 20.5 draws both, and the texts of the second half are the
// ones that remain.
TEST(MonthTable, FractionalDayBeforeTheBoundaryEndsOnTheSecondHalf) {
    auto table = std::make_unique<Table>(3, 20.5);
    table->run();
    EXPECT_EQ(table->row.zodiacText(), aries);
    EXPECT_EQ(testkit::readRow(table->page(), 22, 30, 41), spring.began);
    EXPECT_EQ(testkit::readRow(table->page(), 23, 30, 41), spring.date);
    // Both halves drew their axis lines.
    for (const Point& p : {piscesFrom, piscesTo, uprightFrom, uprightTo}) {
        // The four ends are distinct pixels, so finding them all shows that neither line replaced
        // the other.
        EXPECT_EQ(table->page().at(p.xPx, p.yPx), 3) << p.xPx << "," << p.yPx;
    }
}

TEST(MonthTable, FractionalDayAfterTheBoundaryIsTheSecondHalfOnly) {
    auto table = std::make_unique<Table>(3, 21.5);
    table->run();
    EXPECT_EQ(table->row.zodiacText(), aries);
    // Still black at an end of the Pisces line, so the first half drew nothing.
    EXPECT_EQ(table->page().at(piscesFrom.xPx, piscesFrom.yPx), 0);
}

// Only whole months from 1 to 12 have a row. Day 10 would be valid in any of them, so the month
// alone decides, and 2.5 is not rounded to a neighbour.
TEST(MonthTable, OtherMonthsFindNothingAndDrawNothing) {
    for (const double month : {0.0, 13.0, 2.5, -1.0}) {
        auto table = std::make_unique<Table>(month, 10);
        // Has to be a copy: page() returns a reference to the live page, and a reference kept here
        // would compare the page with itself after run().
        const console::Page before = table->page();
        table->run();
        EXPECT_EQ(table->row.monthName, "") << month;
        EXPECT_EQ(table->row.zodiacText(), "") << month;
        EXPECT_EQ(table->page(), before) << month;
        EXPECT_EQ(table->console.colour(), 14) << month;
    }
}

}  // namespace
