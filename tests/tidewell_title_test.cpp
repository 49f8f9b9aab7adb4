// SPDX-License-Identifier: MIT
#include "tidewell/screens/title.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/image.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell_harness.hpp"

namespace {

using tidewell::Screen;
using tidewell_test::TidewellRun;

struct ExpectedLine {
    int row = 0;
    int col = 0;
    std::string_view text;
    int colour = 0;
};

constexpr std::array<ExpectedLine, 20> titleLines = {{
    {11, 5, "1. The Day of the Week.", 9},
    {12, 5, "2. The Moon Day.", 9},
    {13, 5, "3. The Moon's Orbit Position.", 9},
    {14, 5, "4. A Picture of the Moon.", 9},
    {15, 5, "5. The Sign of the Zodiac.", 9},
    {16, 5, "6. Winter and Summer Solstice.", 9},
    {17, 5, "7. Vernal and Autumnal Equinox.", 9},
    {11, 40, "8. The Season of the Year.", 9},
    {12, 40, "9. The Degree of Earth's Tilt.", 9},
    {13, 39, "10. The Moon's Orbit Position.", 9},
    {14, 39, "11. The Day of the Year.", 9},
    {15, 39, "12. Best days for planting crops. ", 9},
    {16, 39, "13. Length of day & night comparison.", 9},
    {17, 39, "14. The current clock time.", 9},
    {19, 7, "Plus: Three pages of interesting Moon information.", 9},
    {20, 7, "      See the next Full Moon by pressing the F key.", 9},
    {21, 7, "      Print any number of the next Full Moon dates.", 9},
    {22, 7, "      Find the Zodiac Sign, Weekday and Moon on your birth date.", 9},
    {4, 21, "For any date from 1 January 1700", 10},
    {6, 23, "Enter Q to quit at any time", 10},
}};

constexpr std::string_view yearPrompt = "Enter the year or just press Enter for computer's date: ";

// The pixel rectangle an enlarged title covers, with its ink colour.
struct TitleBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int ink = 0;
};
constexpr TitleBox bigTitle{30, 0, 557, 41, 4};
constexpr TitleBox secondTitle{100, 100, 499, 127, 9};

// Every pixel of the box is ink or black, and there is ink.
void expectOnlyInkAndBlack(const console::Page& page, const TitleBox& box) {
    int inkPixels = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const int pixel = page.at(x, y);
            ASSERT_TRUE(pixel == 0 || pixel == box.ink) << "at (" << x << ", " << y << ")";
            inkPixels += pixel == box.ink ? 1 : 0;
        }
    }
    EXPECT_GT(inkPixels, 0);
}

class TitlePageTest : public ::testing::Test {
  protected:
    // Start-up, then date entry until it waits at the year prompt.
    void runToYearPrompt() {
        const console::ProgramExit exit = run->runScreens(Screen::startUp);
        ASSERT_EQ(exit.reason, console::ProgramExit::Reason::scriptEnded);
        ASSERT_EQ(run->nextScreen, Screen::dateEntry);
    }
    // A graphics screen whose page 0 is light grey all over, to see what the title page covers.
    void startOnGreyPage() {
        run->console.selectGraphicsMode(0, 0);
        run->console.fillBox(0, 0, 639, 349, 7);
    }

    std::unique_ptr<TidewellRun> run = std::make_unique<TidewellRun>();
};

TEST_F(TitlePageTest, MatchesGoldenImageAtTheYearPrompt) {
    runToYearPrompt();
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    testkit::expectMatchesGolden(run->console.page(0), run->console.palette(), "title_page");
}

TEST_F(TitlePageTest, FeatureListAndNotesReadBackThroughTheFont) {
    runToYearPrompt();
    const console::Page& page = run->console.page(0);
    for (const ExpectedLine& line : titleLines) {
        SCOPED_TRACE(line.text);
        const int length = static_cast<int>(line.text.size());
        EXPECT_EQ(run->text(line.row, line.col, length), line.text);
        for (int col = line.col; col < line.col + length; ++col) {
            if (line.text[col - line.col] != ' ') {
                EXPECT_EQ(testkit::cellColour(page, line.row, col), line.colour) << "col " << col;
            }
        }
    }
}

TEST_F(TitlePageTest, YearPromptWaitsOnRow23InColour10) {
    runToYearPrompt();
    const int length = static_cast<int>(yearPrompt.size());
    EXPECT_EQ(run->text(23, 10, length), yearPrompt);
    EXPECT_EQ(testkit::cellColour(run->console.page(0), 23, 10), 10);
    EXPECT_EQ(run->console.cursorRow(), 23);
    EXPECT_EQ(run->console.cursorCol(), 10 + length);
}

TEST_F(TitlePageTest, AttributeThreeTurnsBlackAndTheRestKeepTheDefaults) {
    startOnGreyPage();
    tidewell::drawTitlePage(run->console);
    console::Palette expected = console::defaultPalette;
    expected[3] = 0;
    EXPECT_EQ(run->console.palette(), expected);
}

TEST_F(TitlePageTest, LeavesTextColour10Set) {
    startOnGreyPage();
    run->console.setColour(14);
    tidewell::drawTitlePage(run->console);
    EXPECT_EQ(run->console.colour(), 10);
}

TEST_F(TitlePageTest, DrawnAgainOverItselfLooksTheSame) {
    runToYearPrompt();
    const console::Page before = run->console.page(0);
    tidewell::drawTitlePage(run->console);
    EXPECT_EQ(run->console.page(0), before);
}

// The page is not cleared first: what lies under the titles and the printed cells goes, the
// rest stays.  The trailing blank of item 12 and the six leading blanks of the indented lines
// are printed too, so they erase their cells.
TEST_F(TitlePageTest, CoversOnlyItsOwnCellsAndTitleRectangles) {
    startOnGreyPage();
    tidewell::drawTitlePage(run->console);
    const console::Page& page = run->console.page(0);
    expectOnlyInkAndBlack(page, bigTitle);
    expectOnlyInkAndBlack(page, secondTitle);
    EXPECT_EQ(page.at(29, 0), 7);
    EXPECT_EQ(page.at(558, 41), 7);
    EXPECT_EQ(page.at(99, 100), 7);
    EXPECT_EQ(page.at(500, 127), 7);
    EXPECT_EQ(page.at(0, 349), 7);

    struct Cell {
        int row = 0;
        int col = 0;
    };
    constexpr std::array<Cell, 3> blankCells = {{{15, 72}, {20, 7}, {21, 12}}};
    for (const Cell& cell : blankCells) {
        EXPECT_EQ(testkit::readCell(page, cell.row, cell.col), ' ')
            << "row " << cell.row << " col " << cell.col;
        EXPECT_EQ(testkit::cellColour(page, cell.row, cell.col), 0);
    }
    // The cell after item 12's blank was not printed.
    EXPECT_EQ(testkit::cellColour(page, 15, 73), 7);
}

// After a printing run the title page is drawn on page 1, enlarged titles and all.
TEST_F(TitlePageTest, OnPageOneTheWholePageIsDrawnThere) {
    run->console.selectGraphicsMode(1, 1);
    tidewell::drawTitlePage(run->console);
    const console::Page& pageOne = run->console.page(1);
    expectOnlyInkAndBlack(pageOne, bigTitle);
    expectOnlyInkAndBlack(pageOne, secondTitle);
    EXPECT_EQ(run->text(11, 5, 23, 1), "1. The Day of the Week.");
    EXPECT_TRUE(run->allBlack(0));
}

TEST_F(TitlePageTest, StartUpEndsOnEmptyPagesWithPageZeroShown) {
    ASSERT_EQ(run->runScreens(Screen::startUp, Screen::dateEntry).reason,
              console::ProgramExit::Reason::normalEnd);
    EXPECT_EQ(run->nextScreen, Screen::dateEntry);
    EXPECT_EQ(run->console.activePageIndex(), 0);
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    EXPECT_TRUE(run->allBlack(0));
    EXPECT_TRUE(run->allBlack(1));
}

class MoonIconTest : public TitlePageTest {
  protected:
    // Start-up, then the captured icon copied to the top left of a cleared page.
    void SetUp() override {
        ASSERT_EQ(run->runScreens(Screen::startUp, Screen::dateEntry).reason,
                  console::ProgramExit::Reason::normalEnd);
        run->console.placeImage(0, 0, run->state.moonIcon, console::PlaceMode::copy);
    }
    int iconPixel(int x, int y) const { return run->console.page(0).at(x, y); }

    static constexpr int widthPx = 25;
    static constexpr int heightPx = 21;
    static constexpr int centreX = 12;  // the vertical diameter, pixel column 100
    static constexpr int centreY = 10;  // pixel row 100
};

TEST_F(MoonIconTest, IsExactly25By21Pixels) {
    EXPECT_EQ(run->state.moonIcon[0], widthPx);
    EXPECT_EQ(run->state.moonIcon[1], heightPx);
    EXPECT_LE(console::imageWords(widthPx, heightPx), tidewell::moonIconWords);
    // Nothing of the placed icon falls outside its rectangle.
    EXPECT_EQ(iconPixel(widthPx, centreY), 0);
    EXPECT_EQ(iconPixel(centreX, heightPx), 0);
}

TEST_F(MoonIconTest, HoldsOnlyColours0And11) {
    for (int y = 0; y < heightPx; ++y) {
        for (int x = 0; x < widthPx; ++x) {
            const int pixel = iconPixel(x, y);
            ASSERT_TRUE(pixel == 0 || pixel == 11) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(MoonIconTest, FlattenedOutlineSpansTheWidthAndTheDiameterItsHeight) {
    EXPECT_EQ(iconPixel(0, centreY), 11);
    EXPECT_EQ(iconPixel(widthPx - 1, centreY), 11);
    // The flattened circle reaches 9 pixels up and down, as does the diameter (rows 91-109).
    for (int y = 1; y < heightPx - 1; ++y) {
        EXPECT_EQ(iconPixel(centreX, y), 11) << "row " << y;
    }
    for (int x = 0; x < widthPx; ++x) {
        EXPECT_EQ(iconPixel(x, 0), 0) << "col " << x;
        EXPECT_EQ(iconPixel(x, heightPx - 1), 0) << "col " << x;
    }
}

// Right of the diameter each row is lit from the diameter to the arc; left of it only the arc
// is drawn, and the inside stays dark.
TEST_F(MoonIconTest, RightHalfIsLitAndLeftHalfDark) {
    for (int y = 1; y < heightPx - 1; ++y) {
        int rightEdge = centreX;
        while (rightEdge + 1 < widthPx && iconPixel(rightEdge + 1, y) == 11) {
            ++rightEdge;
        }
        for (int x = rightEdge + 1; x < widthPx; ++x) {
            EXPECT_EQ(iconPixel(x, y), 0) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(iconPixel(widthPx - 1, centreY), 11);
    for (int x = 2; x < centreX; ++x) {
        EXPECT_EQ(iconPixel(x, centreY), 0) << "col " << x;
    }
}

}  // namespace
