// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/image.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/pages.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::Console;
using console::ProgramExit;
using testkit::countInk;

// Each test gets its own host and console, already in graphics mode. The host is declared before
// the console because the console is built from it, and members are constructed in the order they
// are declared.
class ConsoleGraphics : public testing::Test {
  protected:
    void SetUp() override { console.selectGraphicsMode(); }

    std::uint8_t pixel(int x, int y) { return console.activePage().at(x, y); }

    // Runs a program that must end in an error with exit code 1, and hands back its message for
    // the caller to compare. The checks are EXPECTs because ASSERT cannot be used in a function
    // that returns a value.
    std::string failure(const std::function<void(Console&)>& program) {
        const ProgramExit exit = testkit::runProgram(console, program);
        EXPECT_EQ(exit.reason, ProgramExit::Reason::error);
        EXPECT_EQ(exit.exitCode, 1);
        return exit.message;
    }

    hosts::HeadlessHost host;
    Console console{host};
};

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 0.5 and -0.5 both give 0.
// The pair 10.4999 and 10.5001 shows that only exact halves are treated this way.
TEST_F(ConsoleGraphics, FractionalCoordinatesRoundHalfToEven) {
    struct Case {
        double x;
        double y;
        int xPx;
        int yPx;
    };
    for (const Case c : {Case{2.5, 3.5, 2, 4}, Case{1.5, 0.5, 2, 0}, Case{10.4999, 10.5001, 10, 11},
                         Case{-0.5, 7.5, 0, 8}}) {
        // The cases share one page, so a pixel left from the last case would spoil the ink count
        // of 1.
        console.clearScreen();
        console.setPixel(c.x, c.y, 9);
        EXPECT_EQ(pixel(c.xPx, c.yPx), 9) << c.x << "," << c.y;
        EXPECT_EQ(countInk(console.activePage()), 1) << c.x << "," << c.y;
    }
}

// One drawing call with the exact number of inked pixels it must leave, and a few pixels that must
// be among them. Those pixels are only checked for being non-zero, not for their colour.
struct FarOffCall {
    const char* name = "";
    std::function<void(Console&)> draw;
    int inkPixels = 0;
    std::vector<std::pair<int, int>> litPixels;
};

constexpr double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::nan("");

// The counts follow from clipping. The filled box has x from 0 (not a number) to 50 and y from 60
// to the last row, 349, hence 51 * 290 pixels. The line from (0, 0) runs up and to the right, so
// it leaves the screen after its first pixel. The box has all four sides outside the screen, and
// the fill starts outside it, so neither leaves ink.
const FarOffCall farOffCalls[] = {
    {"LineFromFarLeftToFarRight",
     [](Console& c) { c.line(-1e30, 100, 1e30, 100, 3); },
     640,
     {{0, 100}, {639, 100}}},
    {"NotANumberCountsAsZero",
     [](Console& c) { c.line(notANumber, notANumber, infinity, -infinity, 4); },
     1,
     {{0, 0}}},
    {"BoxAroundTheScreen", [](Console& c) { c.box(-infinity, -1e300, 1e300, infinity, 5); }, 0, {}},
    {"FilledBoxClippedToTheScreen",
     [](Console& c) { c.fillBox(notANumber, 1e20, 50, 60, 6); },
     51 * 290,
     {{0, 60}, {50, 349}}},
    {"HugeCircleFarAway", [](Console& c) { c.circle(1e12, -1e12, 1e15, 7); }, 0, {}},
    {"PixelAtInfinity", [](Console& c) { c.setPixel(infinity, notANumber, 8); }, 0, {}},
    {"FillFromFarAway", [](Console& c) { c.floodFill(1e40, 1e40, 2, 1); }, 0, {}},
};

class FarOffCoordinates : public testing::TestWithParam<FarOffCall> {};

// Coordinates far off the screen, infinite or not a number are held to the drawable range, so
// a call draws only what falls on the screen and never fails.
TEST_P(FarOffCoordinates, DrawOnlyWhatFallsOnTheScreen) {
    // This suite derives from TestWithParam and not from the ConsoleGraphics fixture, so it builds
    // its own host and console and must select graphics mode itself.
    hosts::HeadlessHost host;
    Console console{host};
    console.selectGraphicsMode();
    EXPECT_EQ(testkit::runProgram(console, GetParam().draw).reason, ProgramExit::Reason::normalEnd);
    EXPECT_EQ(countInk(console.activePage()), GetParam().inkPixels);
    for (const auto& [xPx, yPx] : GetParam().litPixels) {
        EXPECT_NE(console.activePage().at(xPx, yPx), 0) << xPx << "," << yPx;
    }
}

// The name field becomes part of the test name, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(ConsoleGraphics, FarOffCoordinates, testing::ValuesIn(farOffCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// The radius of 60 holds across, reaching x 40 and 160, but only 44 rows are used up and down,
// reaching y 56 and 144. The empty centre shows that only the outline is drawn.
TEST_F(ConsoleGraphics, ACircleWithoutAspectIsFlattened) {
    console.circle(100, 100, 60, 5);
    EXPECT_EQ(pixel(160, 100), 5);
    EXPECT_EQ(pixel(40, 100), 5);
    EXPECT_EQ(pixel(100, 56), 5);
    EXPECT_EQ(pixel(100, 144), 5);
    EXPECT_EQ(pixel(100, 55), 0);
    EXPECT_EQ(pixel(100, 100), 0);
}

TEST_F(ConsoleGraphics, ACircleTakesAnAspect) {
    console.circle(100, 100, 40, 5, 1.0);
    EXPECT_EQ(pixel(100, 60), 5);
    EXPECT_EQ(pixel(140, 100), 5);
    // The first circle also lit (100, 60), so without clearing, the next check of that pixel would
    // prove nothing.
    console.clearScreen();
    // With aspect 2 the vertical radius stays 40 and the horizontal one is 40 / 2 = 20, so x 120
    // is lit and 121 is not.
    console.circle(100, 100, 40, 5, 2.0);  // above 1 the radius is the vertical one
    EXPECT_EQ(pixel(100, 60), 5);
    EXPECT_EQ(pixel(120, 100), 5);
    EXPECT_EQ(pixel(121, 100), 0);
}

TEST_F(ConsoleGraphics, TheClipRectangleTakesCornersInAnyOrder) {
    console.setClip(20, 30, 10, 5);
    EXPECT_EQ(console.clip().left, 10);
    EXPECT_EQ(console.clip().top, 5);
    EXPECT_EQ(console.clip().right, 20);
    EXPECT_EQ(console.clip().bottom, 30);
    // Both edges of the clip belong to it: columns 10 to 20 are 11 and rows 5 to 30 are 26, so a
    // fill of the whole screen inks 11 * 26 pixels.
    console.fillBox(0, 0, 639, 349, 2);
    EXPECT_EQ(countInk(console.activePage()), 11 * 26);
    EXPECT_EQ(pixel(10, 5), 2);
    EXPECT_EQ(pixel(20, 30), 2);
    EXPECT_EQ(pixel(9, 5), 0);
    EXPECT_EQ(pixel(21, 30), 0);
}

TEST_F(ConsoleGraphics, TextIsNotClipped) {
    // The clip starts at pixel row 235, far below text row 2, so clipped text would vanish
    // entirely.
    console.setClip(0, 235, 639, 349);
    console.setColour(14);
    console.printLineAt(2, 30, "ROMAN NUMERALS");
    EXPECT_EQ(testkit::readRowTrimmed(console.activePage(), 2, 30), "ROMAN NUMERALS");
}

TEST_F(ConsoleGraphics, ImpossibleClipRectanglesAreIllegalFunctionCalls) {
    struct Corners {
        double x1, y1, x2, y2;
    };
    // The first three have no width, no height or neither; the others lie one pixel beyond the
    // right, left or bottom edge.
    for (const Corners c :
         {Corners{5, 5, 5, 5}, Corners{5, 0, 5, 100}, Corners{0, 7, 100, 7},
          Corners{0, 0, 640, 100}, Corners{-1, 0, 100, 100}, Corners{0, 0, 100, 350}}) {
        EXPECT_EQ(failure([&](Console& con) { con.setClip(c.x1, c.y1, c.x2, c.y2); }),
                  "Illegal function call")
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(ConsoleGraphics, ColoursOutsideTheAttributesAreIllegalFunctionCalls) {
    EXPECT_EQ(failure([](Console& c) { c.line(0, 0, 5, 5, 16); }), "Illegal function call");
    EXPECT_EQ(failure([](Console& c) { c.setPixel(0, 0, -1); }), "Illegal function call");
    // The fill colour 1 is valid here; it is the border colour, 99, that must be refused.
    EXPECT_EQ(failure([](Console& c) { c.floodFill(0, 0, 1, 99); }), "Illegal function call");
}

TEST_F(ConsoleGraphics, ACaptureBufferThatIsTooSmallIsAnIllegalFunctionCall) {
    // Corners 0 to 24 and 0 to 20 are inclusive, so the image is 25 by 21 and the buffer is one
    // word short.
    std::vector<std::uint16_t> buffer(console::imageWords(25, 21) - 1);
    EXPECT_EQ(failure([&](Console& c) { c.captureImage(0, 0, 24, 20, buffer); }),
              "Illegal function call");
}

// The corner of a placed image rounds halves to the even pixel, as every coordinate does.
TEST_F(ConsoleGraphics, PlacedImageCornerRoundsHalfToEven) {
    console.circle(12, 10, 10, 14);
    console.floodFill(12, 10, 6, 14);
    std::vector<std::uint16_t> icon(console::imageWords(25, 21));
    console.captureImage(0, 0, 24, 20, icon);
    console.fillBox(200, 100, 300, 150, 3);
    // A copy taken before the image is placed, so that the same placement at whole coordinates can
    // be made on it and compared with the console's page.
    console::Page expected = console.activePage();
    ASSERT_TRUE(console::placeImage(expected, console::wholePageBox, 210, 120, icon,
                                    console::PlaceMode::exclusiveOr));
    // Both halves go down to the even 210 and 120; rounding up would shift the image by one pixel
    // each way and the pages would differ.
    console.placeImage(210.5, 120.5, icon, console::PlaceMode::exclusiveOr);
    EXPECT_EQ(console.activePage(), expected);
    // The icon's centre has colour 6 over a background of 3, giving 5. This shows that an image
    // was really drawn, which equal pages alone would not.
    EXPECT_EQ(pixel(210 + 12, 120 + 10), 6 ^ 3);
}

}  // namespace
