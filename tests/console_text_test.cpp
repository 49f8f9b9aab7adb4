// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"
#include "testkit/test_names.hpp"

namespace {

using console::cellHeightPx;
using console::cellWidthPx;
using testkit::readRowTrimmed;

// Gives each test a console in graphics mode with colour 14, on a headless host. The tests print
// through the cursor and then read the active page back as characters, as pixels or as a cursor
// position. Rows and columns count from 1, on a grid of 25 by 80 cells.
class ConsoleText : public testing::Test {
  protected:
    void SetUp() override {
        console.selectGraphicsMode();
        console.setColour(14);
    }

    // Every pixel of a cell that is not glyph ink is 0, every ink pixel is the colour.
    void expectCellHolds(int row, int col, std::uint8_t code, int colour) {
        EXPECT_TRUE(testkit::cellShowsGlyph(console.activePage(), row, col, code, colour))
            << "row " << row << " col " << col;
    }

    // Checks where the next character will go, except after a print into column 80, when the
    // cursor still reports column 80 and the wrap is pending.
    void expectCursor(int row, int col) {
        EXPECT_EQ(console.cursorRow(), row);
        EXPECT_EQ(console.cursorCol(), col);
    }

    // The console is constructed from the host, so the host has to be declared first and outlives
    // it.
    hosts::HeadlessHost host;
    console::Console console{host};
};

TEST_F(ConsoleText, PrintWritesAtTheCursorAndMovesIt) {
    console.locate(3, 10);
    console.print("Hello");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 3), std::string(9, ' ') + "Hello");
    // Five characters from column 10 leave the cursor in column 15, which is where the next print
    // carries on without a gap.
    expectCursor(3, 15);
    console.print(", world");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 3, 10), "Hello, world");
    EXPECT_EQ(testkit::cellColour(console.activePage(), 3, 10), 14);
}

TEST_F(ConsoleText, PrintLineEndsTheLine) {
    console.locate(3, 10);
    console.printLine("abc");
    // A line end goes to column 1 of the next row, not back to column 10 where the text began.
    expectCursor(4, 1);
    console.printLine();
    expectCursor(5, 1);
    console.printLineAt(7, 30, "ROMAN NUMERALS");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 7, 30), "ROMAN NUMERALS");
    expectCursor(8, 1);
}

TEST_F(ConsoleText, ACharacterReplacesItsWholeCell) {
    console.fillBox(0, 0, 639, 349, 4);
    console.locate(2, 3);
    console.setColour(10);
    // The blank matters as much as the letter: it must wipe its cell to colour 0 rather than let
    // the drawing show through.
    console.print("A ");
    expectCellHolds(2, 3, 'A', 10);
    expectCellHolds(2, 4, ' ', 10);
    // The neighbours keep the drawing.
    EXPECT_EQ(console.activePage().at(2 * cellWidthPx - 1, 1 * cellHeightPx), 4);
    // The two printed cells span x 16 to 31. The pixels at x 15 and x 32 are the nearest on either
    // side and keep colour 4.
    EXPECT_EQ(console.activePage().at(4 * cellWidthPx, 1 * cellHeightPx), 4);
}

TEST_F(ConsoleText, ReprintingACellLeavesNoTraceOfTheOldCharacter) {
    console.locate(5, 5);
    console.print("W");
    console.locate(5, 5);
    console.setColour(2);
    // A narrow letter over a wide one: ink of the "W" left outside the "i" would show in the old
    // colour.
    console.print("i");
    expectCellHolds(5, 5, 'i', 2);
}

TEST_F(ConsoleText, BytesAreGlyphsWithoutControlMeaning) {
    // The bytes include carriage return, line feed and backspace. Each must take up one cell like
    // any other glyph, so the twelve codes leave the cursor in column 13 of the same row.
    const std::string codes = {'\x10', '\x11', '\x18', '\x19', '\x1a', '\x1b',
                               '\x0d', '\x0a', '\x08', '\xab', '\xac', '\xdb'};
    console.locate(1, 1);
    console.print(codes);
    expectCursor(1, static_cast<int>(codes.size()) + 1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The cast matters for codes such as 0xab, which are negative where char is signed.
        expectCellHolds(1, static_cast<int>(i) + 1, static_cast<std::uint8_t>(codes[i]), 14);
    }
}

TEST_F(ConsoleText, ACharacterInColumn80LeavesTheCursorThereUntilTheNext) {
    console.locate(4, 79);
    console.print("XY");
    // The "Y" fills column 80, but the wrap is put off until another character arrives. That lets
    // a text end in the last column without touching the next row.
    expectCursor(4, 80);
    EXPECT_EQ(readRowTrimmed(console.activePage(), 5), "");
    console.print("Z");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 4, 79), "XY");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 5), "Z");
    expectCursor(5, 2);
}

TEST_F(ConsoleText, ALineEndAfterColumn80MovesOnlyOneRow) {
    console.locate(4, 1);
    console.printLine(std::string(80, 'x'));
    // The pending wrap and the line end must count as one move. If both were carried out, the
    // cursor would be on row 6 and a blank row would follow every full line.
    expectCursor(5, 1);
    console.print("next");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 5), "next");
}

TEST_F(ConsoleText, LocateCancelsAPendingWrap) {
    console.locate(4, 80);
    console.print("X");
    // Moving the cursor drops the wrap left pending by the "X". If it survived, the "Y" would not
    // land in the cell that was asked for.
    console.locate(10, 1);
    console.print("Y");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 10), "Y");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 5), "");
}

TEST_F(ConsoleText, ALongTextWrapsOverRows) {
    console.locate(2, 71);
    console.print(std::string(20, 'w'));
    // Columns 71 to 80 take ten of the twenty characters. The other ten go to row 3 and leave the
    // cursor in column 11.
    EXPECT_EQ(readRowTrimmed(console.activePage(), 2, 71), std::string(10, 'w'));
    EXPECT_EQ(readRowTrimmed(console.activePage(), 3), std::string(10, 'w'));
    expectCursor(3, 11);
}

TEST_F(ConsoleText, ALineEndOnTheLastRowScrollsThePageUp) {
    console.printLineAt(1, 1, "first");
    console.printLineAt(2, 1, "second");
    console.box(0, 336, 639, 349, 12);  // a drawing in row 25 scrolls with the text
    console.locate(25, 1);
    console.print("bottom");
    console.printLine();
    expectCursor(25, 1);
    EXPECT_EQ(readRowTrimmed(console.activePage(), 1), "second");
    // The top edge of the box was at y 336 and must now be 14 pixels higher, at y 322. This looks
    // at its right end, clear of the text.
    EXPECT_EQ(console.activePage().at(639, 336 - cellHeightPx), 12);
    EXPECT_EQ(readRowTrimmed(console.activePage(), 25), "");
    // The bottom edge of the box lay on y 349. This line must be empty after the scroll, which
    // reading the row as text might not reveal.
    for (int x = 0; x < console::screenWidthPx; ++x) {
        ASSERT_EQ(console.activePage().at(x, 349), 0);
    }
}

TEST_F(ConsoleText, WrappingOffTheLastRowScrollsOnce) {
    console.locate(25, 80);
    console.print("A");
    // Filling the very last cell does not scroll yet. The scroll comes with the "B", which moves
    // the "A" to row 24 and starts the new row 25.
    expectCursor(25, 80);
    EXPECT_EQ(testkit::readCell(console.activePage(), 25, 80), 'A');
    console.print("B");
    EXPECT_EQ(testkit::readCell(console.activePage(), 24, 80), 'A');
    EXPECT_EQ(readRowTrimmed(console.activePage(), 25), "B");
    expectCursor(25, 2);
}

TEST_F(ConsoleText, PrintingGoesToTheActivePageOnly) {
    // The first argument picks the page that is drawn on and the second the page that is shown, so
    // this prints on a page that is not on show.
    console.setPages(1, 0);
    console.printLineAt(3, 1, "on one");
    EXPECT_EQ(readRowTrimmed(console.page(1), 3), "on one");
    EXPECT_EQ(readRowTrimmed(console.page(0), 3), "");
}

struct BadPosition {
    int row;
    int col;
};

class ConsoleBadLocate : public testing::TestWithParam<BadPosition> {};

// The error does not reach the test as an exception: runProgram hands back how the program ended,
// with the reason and the message.
TEST_P(ConsoleBadLocate, IsAnIllegalFunctionCall) {
    hosts::HeadlessHost host;
    console::Console console{host};
    const console::ProgramExit exit = testkit::runProgram(
        console, [](console::Console& c) { c.locate(GetParam().row, GetParam().col); });
    EXPECT_EQ(exit.reason, console::ProgramExit::Reason::error);
    EXPECT_EQ(exit.message, "Illegal function call");
}

// The positions lie just past each edge of the grid, with one that is negative both ways.
INSTANTIATE_TEST_SUITE_P(Positions, ConsoleBadLocate,
                         testing::Values(BadPosition{0, 1}, BadPosition{26, 1}, BadPosition{1, 0},
                                         BadPosition{1, 81}, BadPosition{-1, -1}),
                         [](const auto& info) {
                             // The numbers go through testName because a minus sign is not allowed
                             // in a test name.
                             return "Row" + testkit::testName(info.param.row) + "Col" +
                                    testkit::testName(info.param.col);
                         });

TEST(ConsoleColour, OutsideTheSixteenAttributesIsAnIllegalFunctionCall) {
    // The valid colours are 0 to 15, so -1 and 16 are the nearest values on either side. They are
    // refused, not reduced to four bits as drawCharacterCell does.
    for (const int colour : {-1, 16, 255}) {
        hosts::HeadlessHost host;
        console::Console console{host};
        const console::ProgramExit exit =
            testkit::runProgram(console, [&](console::Console& c) { c.setColour(colour); });
        EXPECT_EQ(exit.message, "Illegal function call") << colour;
    }
}

}  // namespace
