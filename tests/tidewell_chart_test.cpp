// SPDX-License-Identifier: MIT
#include "tidewell/facts/chart_values.hpp"
#include "tidewell/screens/chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/page.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/title.hpp"
#include "tidewell_harness.hpp"

namespace {

using console::Page;
using console::PixelBox;

constexpr int titleColour = 14;

// The title box's outline runs through the title's cells (pixel rows 0 and 12, columns 100 and
// 530), and so does its shadow (columns 533 and 534 from row 3).  Those pixels are left out
// when the title is read back through the font.
bool underTitleBox(int xPx, int yPx) {
    const bool onHorizontal = (yPx == 0 || yPx == 12) && xPx >= 100 && xPx <= 530;
    const bool onVertical = (xPx == 100 || xPx == 530) && yPx <= 12;
    const bool onShadow = (xPx == 533 || xPx == 534) && yPx >= 3;
    return onHorizontal || onVertical || onShadow;
}

std::string readTitleRow(const Page& page) {
    std::string text;
    for (int col = 15; col <= 70; ++col) {
        char shown = '?';
        // The blank first, then the printable characters, so the blank glyphs of other codes
        // never win.
        for (int code = 32; code < 127; ++code) {
            if (testkit::cellShowsGlyph(page, 1, col, static_cast<std::uint8_t>(code), titleColour,
                                        underTitleBox)) {
                shown = static_cast<char>(code);
                break;
            }
        }
        text += shown;
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool boxOutlineIs(const Page& page, const PixelBox& box, int colour) {
    for (int xPx = box.left; xPx <= box.right; ++xPx) {
        if (page.at(xPx, box.top) != colour || page.at(xPx, box.bottom) != colour) {
            return false;
        }
    }
    for (int yPx = box.top; yPx <= box.bottom; ++yPx) {
        if (page.at(box.left, yPx) != colour || page.at(box.right, yPx) != colour) {
            return false;
        }
    }
    return true;
}

int countColour(const Page& page, int x1, int y1, int x2, int y2, int colour) {
    int count = 0;
    for (int yPx = y1; yPx <= y2; ++yPx) {
        for (int xPx = x1; xPx <= x2; ++xPx) {
            count += page.at(xPx, yPx) == colour ? 1 : 0;
        }
    }
    return count;
}

// A console that has been through start-up (moon icon captured) with colour 3 still black, as
// the title page leaves it, and a date set the way date entry leaves it.
struct ChartFixture : testing::Test {
    hosts::HeadlessHost host;
    console::Console console{host};
    tidewell::TidewellState state;

    void SetUp() override {
        tidewell::startUp(state, console);
        console.setPalette(3, 0);
    }

    // The date as date entry leaves it, with its year as typed.
    void enterDate(double year, double month, double day, std::string_view yearText) {
        state.date = {year, month, day};
        state.yearText = yearText;
    }

    const Page& page() const { return console.page(console.activePageIndex()); }
    std::string row(int number, int firstCol, int lastCol) const {
        return testkit::readRowTrimmed(page(), number, firstCol, lastCol);
    }
};

// A moon that gives one moon day for every date.
class FixedMoon final : public tidewell::MoonModel {
  public:
    explicit FixedMoon(double moonDay) : moonDay_(moonDay) {}
    tidewell::MoonFacts factsOn(const tidewell::ChartDate&) const override { return {moonDay_, 0}; }
    tidewell::FullMoonStop nextFullMoonAfter(const tidewell::ChartDate&) const override {
        return {};
    }
    std::string_view name() const override { return "fixed"; }

  private:
    double moonDay_;
};

// The strip's nine pictures, new moon to new moon, are centred on these columns (the two new
// moons off the screen's edges); a whole moon day frames the picture of its band.  The bands
// start at moon days 3, 7, 11, 14, 17, 21, 24 and 27; everything below 3 frames the first.
constexpr int pictureCentreXPx[9] = {-20, 80, 160, 240, 320, 400, 480, 560, 659};
constexpr int bandStarts[8] = {3, 7, 11, 14, 17, 21, 24, 27};

int framedPictureOf(double moonDay) {
    int picture = 0;
    for (const int start : bandStarts) {
        picture += std::floor(moonDay) >= start ? 1 : 0;
    }
    return picture;
}

int nearestPicture(int xPx) {
    int nearest = 0;
    for (int picture = 1; picture < 9; ++picture) {
        if (std::abs(xPx - pictureCentreXPx[picture]) < std::abs(xPx - pictureCentreXPx[nearest])) {
            nearest = picture;
        }
    }
    return nearest;
}

constexpr int stripTopPx = 42;
constexpr int stripBottomPx = 97;  // row 8 starts below

// The yellow box on the strip as the screen shows it; the bottom edge lies on the first pixel
// row of row 8.
PixelBox yellowBoxOnTheStrip(const Page& page) {
    PixelBox box{console::screenWidthPx, console::screenHeightPx, -1, 98};
    for (int yPx = stripTopPx; yPx <= stripBottomPx; ++yPx) {
        for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
            if (page.at(xPx, yPx) == 14) {
                box = {std::min(box.left, xPx), std::min(box.top, yPx), std::max(box.right, xPx),
                       98};
            }
        }
    }
    return box;
}

// The box, read off the screen, is the only yellow on the strip, and it holds every lit pixel of
// the picture of the moon day's band, as that picture shows on a chart that frames another one.
TEST_F(ChartFixture, HighlightBoxFramesThePictureOfTheMoonDaysBand) {
    enterDate(1992, 12, 9, "1992");
    const auto drawWithMoonDay = [this](double moonDay) {
        tidewell::drawChartOf(
            tidewell::chartFactsFor(state.date, state.texts(), FixedMoon(moonDay)), state.moonIcon,
            console);
        return page();
    };
    // Lit pixels of each picture: the full moon's from a chart that frames the new moon, all
    // others' from one that frames the full moon.
    const Page framingNew = drawWithMoonDay(0);
    const Page framingFull = drawWithMoonDay(15);
    constexpr int fullMoonPicture = 4;
    const auto litPixelsOf = [&](int picture) {
        const Page& reference = picture == fullMoonPicture ? framingNew : framingFull;
        std::vector<std::pair<int, int>> lit;
        for (int yPx = stripTopPx; yPx <= stripBottomPx; ++yPx) {
            for (int xPx = 0; xPx < console::screenWidthPx; ++xPx) {
                if (reference.at(xPx, yPx) == 11 && nearestPicture(xPx) == picture) {
                    lit.emplace_back(xPx, yPx);
                }
            }
        }
        return lit;
    };
    for (double moonDay = -0.99; moonDay < 29.6; moonDay += 0.5) {
        const double shown = std::min(moonDay, 29.53059959411621);
        SCOPED_TRACE(shown);
        const Page& drawn = drawWithMoonDay(shown);
        const PixelBox box = yellowBoxOnTheStrip(drawn);
        ASSERT_LE(box.left, box.right);
        EXPECT_TRUE(boxOutlineIs(drawn, box, 14));
        EXPECT_EQ(countColour(drawn, 0, stripTopPx, 639, stripBottomPx, 14),
                  (box.right - box.left + 1) + 2 * (stripBottomPx - box.top));
        const int picture = framedPictureOf(shown);
        EXPECT_EQ(nearestPicture((box.left + box.right) / 2), picture);
        const std::vector<std::pair<int, int>> lit = litPixelsOf(picture);
        ASSERT_FALSE(lit.empty());
        // The two new moons are cut by the screen's edges, and so are their boxes.
        const int leftmostInside = box.left == 0 ? 0 : box.left + 1;
        const int rightmostInside =
            box.right == console::screenWidthPx - 1 ? box.right : box.right - 1;
        for (const auto& [xPx, yPx] : lit) {
            EXPECT_TRUE(xPx >= leftmostInside && xPx <= rightmostInside && yPx > box.top &&
                        yPx < box.bottom)
                << "lit pixel (" << xPx << "," << yPx << ") not inside the box";
        }
    }
}

struct ChartCase {
    double year = 0;
    double month = 0;
    double day = 0;
    std::string_view yearText;
    std::string_view title;
    std::string_view moonDayLine;
    std::string_view dayOfYearLine;
    std::string_view tilt;
    std::string_view zodiacLine;
    std::string_view message;
    std::string_view eclipseField;
    std::string_view julianLine;
    PixelBox highlight;
};

// Without the eclipse line, row 23 shows only the arrow under "3RD QTR" in these columns.
constexpr std::string_view noEclipse = "       \x1a";

const ChartCase chartCases[] = {
    {1992,
     12,
     9,
     "1992",
     "VORNE MOON PHASE CHART > Wednesday, 9 December,1992",
     " Moon Day = 15.5098",
     " 344th day, 22 left.  (Nights are longer than days)",
     "-20.3",
     " Sagittarius, The Archer (Don't plant)",
     " Waning Moon",
     "Total eclipse of the Moon!",
     "Julian Date =  2448966",
     {290, 52, 350, 98}},
    {2000,
     1,
     1,
     "2000",
     "VORNE MOON PHASE CHART > Saturday, 1 January,2000",
     " Moon Day = 25.3476",
     " 1st day, 365 left.  (Nights are longer than days)",
     "-20.9",
     " Capricorn, The Goat (OK to plant)",
     " Waning Moon",
     noEclipse,
     "Julian Date =  2451545",
     {530, 52, 580, 98}},
    {1992,
     1,
     3,
     "1992",
     "VORNE MOON PHASE CHART > Friday, 3 January,1992",
     " Moon Day = -0.6536",
     " 3rd day, 363 left.  (Nights are longer than days)",
     "-20.4",
     " Capricorn, The Goat (OK to plant)",
     " New Moon! Do not plant today.",
     noEclipse,
     "Julian Date =  2448625",
     {0, 52, 30, 98}},
    {2000,
     6,
     21,
     "2000",
     "VORNE MOON PHASE CHART > Wednesday, 21 June,2000",
     " Moon Day = 20.1640",
     " 173rd day, 193 left.  (Days are longer than nights)",
     " 23.2",
     " Cancer, The Crab (OK to plant)",
     " Waning Moon",
     noEclipse,
     "Julian Date =  2451717",
     {370, 52, 420, 98}},
    {1899,
     7,
     24,
     "1899",
     "VORNE MOON PHASE CHART > Monday, 24 July,1899",
     " Moon Day = 17.3523",
     " 205th day, 160 left.  (Days are longer than nights)",
     " 15.2",
     " Leo, The Lion (Don't plant)",
     " Waning Moon",
     noEclipse,
     "",
     {370, 52, 420, 98}},
    {2026,
     12,
     22,
     "2026",
     "VORNE MOON PHASE CHART > Tuesday, 22 December,2026",
     " Moon Day = 14.1274        Winter Solstice",
     " 356th day, 9 left.  (Longest night of the year)",
     "-23.5",
     " Capricorn, The Goat (OK to plant)",
     " Waxing Moon",
     noEclipse,
     "Julian Date =  2461397",
     {290, 52, 350, 98}},
};

TEST_F(ChartFixture, TextsReadBackForEachDate) {
    for (const ChartCase& c : chartCases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        enterDate(c.year, c.month, c.day, c.yearText);
        EXPECT_EQ(tidewell::drawChart(state, console), tidewell::Screen::menu);
        EXPECT_EQ(readTitleRow(page()), c.title);
        EXPECT_EQ(row(15, 1, 50), c.moonDayLine);
        // Columns 53 and 54 may hold scale pointer dots between the line and the tilt.
        EXPECT_EQ(row(14, 1, 52), c.dayOfYearLine);
        EXPECT_EQ(testkit::readRow(page(), 14, 55, 72), std::string(c.tilt) + " degrees tilt");
        EXPECT_EQ(row(17, 1, 48), c.zodiacLine);
        EXPECT_EQ(row(16, 1, 40), c.message);
        EXPECT_EQ(row(23, 45, 70), c.eclipseField);
        EXPECT_EQ(row(25, 1, 40), c.julianLine);
        EXPECT_EQ(testkit::cellColour(page(), 15, 2), 10);
        EXPECT_EQ(testkit::cellColour(page(), 16, 2), 11);
        EXPECT_EQ(testkit::cellColour(page(), 17, 2), 14);
        // Exactly one highlight box, in colour 14, above the text of row 8.
        EXPECT_TRUE(boxOutlineIs(page(), c.highlight, 14));
        const int boxPixelsAboveRow8 = (c.highlight.right - c.highlight.left + 1) + 2 * 45;
        EXPECT_EQ(countColour(page(), 0, 42, 639, 97, 14), boxPixelsAboveRow8);
        // The date is left as it was.
        EXPECT_EQ(state.date.year, c.year);
        EXPECT_EQ(state.date.month, c.month);
        EXPECT_EQ(state.date.day, c.day);
    }
}

TEST_F(ChartFixture, LeavesTheDateAndTheColourForTheMenu) {
    enterDate(2026, 12, 22, "2026");
    EXPECT_EQ(tidewell::drawChart(state, console), tidewell::Screen::menu);
    EXPECT_EQ(state.date, (tidewell::ChartDate{2026, 12, 22}));
    EXPECT_EQ(state.monthName(), "December");
    EXPECT_EQ(row(25, 1, 40), "Julian Date =  2461397");
    EXPECT_EQ(console.colour(), 14);
}

TEST_F(ChartFixture, PrintingRunGoesOnToTheNextListLine) {
    enterDate(1992, 12, 9, "1992");
    state.fullMoonsLeft = 2;
    EXPECT_EQ(tidewell::drawChart(state, console), tidewell::Screen::printFullMoons);
    EXPECT_EQ(state.fullMoonsLeft, 2);
}

TEST_F(ChartFixture, PointerLeftOfTheScreenIsClipped) {
    // 21 x -0.653618 = -13.7: nothing of the pointer is on the screen.
    enterDate(1992, 1, 3, "1992");
    tidewell::drawChart(state, console);
    EXPECT_EQ(countColour(page(), 0, 0, 639, 349, 13), 0);

    // 21 x -0.020813 = -0.44: the centre line rounds to x 0 and the right line to x 1.
    enterDate(1992, 12, 23, "1992");
    tidewell::drawChart(state, console);
    EXPECT_EQ(page().at(0, 170), 13);
    EXPECT_EQ(page().at(1, 170), 13);
    EXPECT_EQ(countColour(page(), 2, 0, 639, 349, 13), 0);
}

TEST_F(ChartFixture, NoJulianDateBefore1900) {
    enterDate(1899, 12, 31, "1899");
    tidewell::drawChart(state, console);
    EXPECT_EQ(countColour(page(), 0, 336, 639, 349, 14), 0);

    enterDate(1900, 1, 1, "1900");
    tidewell::drawChart(state, console);
    EXPECT_EQ(row(25, 1, 40), "Julian Date =  2415021");
}

TEST_F(ChartFixture, GoldenChartOf9December1992) {
    enterDate(1992, 12, 9, "1992");
    tidewell::drawChart(state, console);
    testkit::expectMatchesGolden(page(), console.palette(), "chart_1992_12_09");
}

TEST_F(ChartFixture, GoldenChartOf3January1992) {
    enterDate(1992, 1, 3, "1992");
    tidewell::drawChart(state, console);
    testkit::expectMatchesGolden(page(), console.palette(), "chart_1992_01_03");
}

// The same chart reached through start-up and typed date entry: the program's own moon icon
// and date values give the very picture of the golden image.
TEST(ChartScenario, TypedDateDrawsTheGoldenChart) {
    const auto run = std::make_unique<tidewell_test::TidewellRun>();
    run->host.type("1992\n12\n9\n");
    const console::ProgramExit exit =
        run->runScreens(tidewell::Screen::startUp, tidewell::Screen::menu);
    ASSERT_EQ(exit.reason, console::ProgramExit::Reason::normalEnd);
    ASSERT_EQ(run->nextScreen, tidewell::Screen::menu);
    testkit::expectMatchesGolden(run->console.page(0), run->console.palette(), "chart_1992_12_09");
}

// Enter alone takes the computer's date, whose year text starts with a blank.
TEST(ChartScenario, ComputersDateShowsItsYearTextInTheTitle) {
    const auto run = std::make_unique<tidewell_test::TidewellRun>();
    run->host.type("\n");
    run->runScreens(tidewell::Screen::startUp, tidewell::Screen::menu);
    ASSERT_EQ(run->nextScreen, tidewell::Screen::menu);
    EXPECT_EQ(readTitleRow(run->console.page(0)),
              "VORNE MOON PHASE CHART > Tuesday, 22 December, 2026");
    EXPECT_EQ(testkit::readRowTrimmed(run->console.page(0), 15, 1, 50),
              " Moon Day = 14.1274        Winter Solstice");
}

}  // namespace
