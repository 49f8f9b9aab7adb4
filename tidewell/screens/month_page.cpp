// SPDX-License-Identifier: MIT
#include "tidewell/screens/month_page.hpp"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/clock_text.hpp"
#include "console/palette.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/screens/lit_disk.hpp"
#include "tidewell/screens/page_text.hpp"

namespace tidewell {
namespace {

namespace colour = console::colour;

// A day's cell: eleven text columns by three rows, its first column a gutter; the disk stands
// in its top right corner.
constexpr int cellCols = 11;
constexpr int cellRows = 3;
// Seven cells of 11 columns take columns 2 to 78, and six weeks of 3 rows take rows 4 to 21, so
// even the longest grid ends above the legend on row 23.
constexpr int gridFirstCol = 2;
constexpr int headingRow = 3;
constexpr int gridFirstRow = 4;
constexpr int cellWidthPx = cellCols * 8;
constexpr int cellHeightPx = cellRows * 14;
// Measured from the cell's top left corner, the disk covers pixels 64 to 86 of 88 across and 6 to
// 22 of 42 down. The word Eclipse ends at pixel 63, just before it, and the phase line starts at
// pixel 28, below it.
constexpr DiskSpot diskInCell{75, 14, 11};

struct Cell {
    int row = 0;  // the text row and column of its gutter
    int col = 0;
    int leftPx() const { return (col - 1) * 8; }
    int topPx() const { return (row - 1) * 14; }
};

// Weeks and columns count from 0, text rows and columns from 1: week 2, column 3 gives row 10,
// column 35, whose corner is pixel (272, 126).
Cell cellOf(const MonthDay& day) {
    return {gridFirstRow + day.week * cellRows, gridFirstCol + day.column * cellCols};
}

// The lit side is on the right of a waxing Moon in the north, and on the left in the south.
double brightLimbUpDeg(const MonthDay& day, View view) {
    // True for a waxing Moon seen from the north and for a waning one from the south; 270 degrees
    // counter-clockwise from up points right.
    const bool litOnRight = day.waxing == (view == View::north);
    return litOnRight ? 270 : 90;
}

void drawDay(const MonthDay& day, View view, console::Console& console) {
    const Cell cell = cellOf(day);
    console.setColour(colour::white);
    printAt(cell.row, cell.col + 1, std::to_string(day.day), console);
    drawLitDisk(console.activePage(),
                {cell.leftPx() + diskInCell.centreXPx, cell.topPx() + diskInCell.centreYPx,
                 diskInCell.radiusXPx},
                day.litFraction, brightLimbUpDeg(day, view),
                {colour::white, colour::darkGrey, colour::darkGrey});
    // Each mark has its own place in the cell, so an apsis, an eclipse and a phase on one day can
    // all show.
    if (day.apsis) {
        console.setColour(colour::lightGreen);
        printAt(cell.row, cell.col + 4, apsisMarkName(*day.apsis), console);
    }
    if (day.eclipse) {
        console.setColour(colour::lightRed);
        printAt(cell.row + 1, cell.col + 1, "Eclipse", console);
    }
    if (day.phase) {
        console.setColour(colour::lightCyan);
        printAt(cell.row + 2, cell.col + 1,
                std::string(phaseMarkName(day.phase->phase)) + " " +
                    calendar::clockOf(day.phase->hour * 3600 + day.phase->minute * 60,
                                      calendar::ClockForm::hoursMinutes),
                console);
    }
}

void frameDay(const MonthDay& day, console::Console& console) {
    const Cell cell = cellOf(day);
    // The corner pixels belong to the box, hence the - 1: the frame stays inside its own cell and
    // just clear of the disk.
    console.box(cell.leftPx(), cell.topPx(), cell.leftPx() + cellWidthPx - 1,
                cell.topPx() + cellHeightPx - 1, colour::yellow);
}

void printHeadings(const MonthFacts& facts, View view, console::Console& console) {
    console.setColour(colour::lightCyan);
    printAt(1, 2,
            "THE MONTH > " + std::string(monthNameOf(facts.month)) + " " +
                std::to_string(facts.year) + (view == View::south ? "  (southern view)" : ""),
            console);
    console.setColour(colour::yellow);
    for (int column = 0; column < 7; ++column) {
        const auto weekday =
            static_cast<Weekday>((static_cast<int>(facts.firstWeekday) + column) % 7);
        printAt(headingRow, gridFirstCol + column * cellCols + 1, weekdayHeading(weekday), console);
    }
}

void printLegend(const MonthFacts& facts, console::Console& console) {
    console.setColour(colour::lightGrey);
    printAt(23, 2,
            "New, 1st, Full, Last: the phases, at their local times" +
                (facts.zone.empty() ? std::string() : " (" + facts.zone + ")"),
            console);
    printAt(24, 2, "Eclipse: of the Moon at that full moon   Per, Apo: the Moon nearest, farthest",
            console);
    printAt(25, 2, "N = Next month   B = Previous month   Any other key returns", console);
}

// The first of the month some months on or back.
ChartDate monthsLater(const ChartDate& date, int months) {
    const int index = static_cast<int>(date.year) * 12 + static_cast<int>(date.month) - 1 + months;
    // Rounds down where plain division would round toward zero, so the month stays in 1 to 12 for
    // negative years: index -1 gives year -1, month 12. December 2024 plus one month is index
    // 24300, which gives January 2025.
    const int year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    return {static_cast<double>(year), static_cast<double>(index - year * 12 + 1), 1};
}

std::optional<int> todayIn(const MonthFacts& facts, const console::LocalTime& now) {
    if (now.year == facts.year && now.month == facts.month) {
        return now.day;
    }
    return std::nullopt;
}

}  // namespace

void drawMonthPage(const MonthFacts& facts, View view, const console::LocalTime& now,
                   console::Console& console) {
    const std::optional<int> today = todayIn(facts, now);
    console.clearScreen();
    printHeadings(facts, view, console);
    for (const MonthDay& day : facts.days) {
        drawDay(day, view, console);
    }
    if (today) {
        // Relies on facts.days holding the days in order from the 1st: day 17 is at index 16.
        frameDay(facts.days[static_cast<std::size_t>(*today - 1)], console);
    }
    printLegend(facts, console);
}

// Turning the months changes shown alone, not state.date, so the chart comes back with the date it
// had. Each pass works out and draws the month afresh, after a beep too.
Screen monthPage(TidewellState& state, console::Console& console) {
    ChartDate shown = monthsLater(state.date, 0);
    for (;;) {
        const MonthFacts facts = monthFactsFor(state.sky.zone, static_cast<int>(shown.year),
                                               static_cast<int>(shown.month), state.sky.weekStart);
        drawMonthPage(facts, state.sky.view, console.localTime(), console);
        const int key = std::toupper(console.waitKey());
        if (key != 'N' && key != 'B') {
            // Left unread, the scan code would reach the next screen as a key of its own.
            if (key == 0) {
                console.waitKey();  // an extended key's scan code
            }
            return Screen::chart;
        }
        const ChartDate next = monthsLater(shown, key == 'N' ? 1 : -1);
        // Tested before shown changes, so a refused turn leaves the month as it was.
        if (state.moon.get().coversYear(next.year)) {
            shown = next;
        } else {
            console.beep();
        }
    }
}

}  // namespace tidewell
