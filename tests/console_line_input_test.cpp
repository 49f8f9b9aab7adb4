// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::Console;
using console::Page;
using console::ProgramExit;
using console::PromptForm;
using testkit::readRowTrimmed;
namespace scan = console::scan;

// Runs the console's prompts against scripted keys and checks the returned answer together with
// what is on the screen. The keys are queued first and the cursor is placed, then inputLine,
// inputItem or inputInt16 prints its prompt and edits until Enter. Finished text is read from the
// active page. The blinking cursor is looked for on the page the host was last shown, and those
// tests let the script run dry inside the prompt so that its last picture stays available.
class ConsoleLineInput : public testing::Test {
  protected:
    void SetUp() override {
        console.selectGraphicsMode();
        console.setColour(14);
    }

    std::string row(int r, int firstCol = 1) {
        return readRowTrimmed(console.activePage(), r, firstCol);
    }

    // True when the bottom two pixel rows of a cell hold anything.
    static bool cellBottomInked(const Page& page, int r, int c) {
        // Rows and columns count from 1, so cell row r ends just above pixel row r * cellHeightPx.
        // The cursor mark is looked for in these last two pixel rows.
        for (int y = r * console::cellHeightPx - 2; y < r * console::cellHeightPx; ++y) {
            for (int x = (c - 1) * console::cellWidthPx; x < c * console::cellWidthPx; ++x) {
                if (page.at(x, y) != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    void expectCursor(int r, int c) {
        EXPECT_EQ(console.cursorRow(), r);
        EXPECT_EQ(console.cursorCol(), c);
    }

    hosts::HeadlessHost host;
    Console console{host};
};

// Blanks, comma and quotes all come back, unlike with inputItem, which parses the line.
TEST_F(ConsoleLineInput, WholeLineIsTakenExactlyAsTyped) {
    host.type("  1,000 \"x\"  \n");
    console.locate(20, 1);
    EXPECT_EQ(console.inputLine("Enter a number: ", PromptForm::asGiven), "  1,000 \"x\"  ");
    EXPECT_EQ(row(20), "Enter a number:   1,000 \"x\"");
    EXPECT_EQ(testkit::cellColour(console.activePage(), 20, 1), 14);
    // The prompt fills 16 columns and the answer opens with 2 blanks, so column 19 holds the typed
    // 1. The answer takes the same colour as the prompt.
    EXPECT_EQ(testkit::cellColour(console.activePage(), 20, 19), 14);
    expectCursor(21, 1);
}

TEST_F(ConsoleLineInput, TheQuestionFormAddsAQuestionMarkAndABlank) {
    host.type("7\n");
    console.locate(23, 30);
    EXPECT_EQ(console.inputItem("Month (1-12) ", PromptForm::withQuestion), "7");
    EXPECT_EQ(row(23, 30), "Month (1-12) ? 7");
}

TEST_F(ConsoleLineInput, EmptyAnswer) {
    host.type("\n");
    console.locate(23, 10);
    EXPECT_EQ(console.inputLine("Year: ", PromptForm::asGiven), "");
    expectCursor(24, 1);
}

TEST_F(ConsoleLineInput, EditingIsShownAndShorterTextLeavesNoCharactersBehind) {
    // Home and Del leave "bcdef", End and two backspaces leave "bcd", and Left puts the cursor
    // before the d. The X inserted there gives "bcXd".
    host.type("abcdef")
        .press(scan::home)
        .press(scan::del)
        .press(scan::end)
        .type("\b\b")
        .press(scan::left);
    host.press(scan::insert).type("X\n");
    console.locate(5, 1);
    console.print(std::string(40, '#'));  // old screen text beyond the answer stays
    console.locate(5, 1);
    EXPECT_EQ(console.inputLine("> ", PromptForm::asGiven), "bcXd");
    // The prompt and the longest answer covered 2 + 6 = 8 columns. The final text needs 6, so 2
    // are blanked, and the other 32 of the 40 marks were not touched.
    EXPECT_EQ(row(5), "> bcXd" + std::string(2, ' ') + std::string(32, '#'));
}

// The prompt is 7 columns wide, so the answer starts one column before the stop at 8 and the tab
// adds a single blank.
TEST_F(ConsoleLineInput, TabStopsAreScreenColumns) {
    host.type("\tx\n");
    console.locate(20, 1);
    EXPECT_EQ(console.inputLine("Enter: ", PromptForm::asGiven), " x");
    EXPECT_EQ(row(20), "Enter:  x");
}

TEST_F(ConsoleLineInput, AFullLineBeepsAndKeepsItsLength) {
    host.type(std::string(260, 'z') + "\n");
    console.locate(1, 1);
    EXPECT_EQ(console.inputLine("", PromptForm::asGiven), std::string(255, 'z'));
    // One beep for each of the 5 characters beyond 255. The 255 kept ones fill three rows and 15
    // columns of row 4, so Enter leads to row 5.
    EXPECT_EQ(host.beepCount(), 5);
    expectCursor(5, 1);
}

TEST_F(ConsoleLineInput, ALongAnswerWrapsAndScrollsAtTheBottom) {
    console.printLineAt(1, 1, "top");
    console.printLineAt(2, 1, "second");
    host.type(std::string(100, 'x') + "\n");
    console.locate(25, 1);
    EXPECT_EQ(console.inputLine(": ", PromptForm::asGiven), std::string(100, 'x'));
    // Growing past row 25 scrolled once; Enter on the last row scrolled again.
    EXPECT_EQ(row(23), ": " + std::string(78, 'x'));
    // The prompt takes 2 of the 80 columns, which leaves 78 for the first row and 22 of the 100
    // characters for the next.
    EXPECT_EQ(row(24), std::string(22, 'x'));
    EXPECT_EQ(row(25), "");
    // Two scrolls have pushed both printed lines off the top.
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(2), "");
    expectCursor(25, 1);
}

// Prompt and answer fill exactly 80 columns. Enter must go to row 4, not to row 5 as it would if
// the full row had already counted as a move down.
TEST_F(ConsoleLineInput, AnAnswerEndingInColumn80MovesOneRowOnEnter) {
    host.type(std::string(78, 'y') + "\n");
    console.locate(3, 1);
    console.inputLine("? ", PromptForm::asGiven);
    expectCursor(4, 1);
}

TEST_F(ConsoleLineInput, APromptFillingTheRowStartsTheAnswerOnTheNext) {
    host.type("ab\n");
    console.locate(3, 1);
    EXPECT_EQ(console.inputLine(std::string(80, '-'), PromptForm::asGiven), "ab");
    EXPECT_EQ(row(4), "ab");
    expectCursor(5, 1);
}

// The first answer fails on its comma, the second on the text after the closing quote. The
// repeated prompt starts in column 1, not in column 20 where the first one stood. Row 14 shows the
// blanks as typed although the returned item has lost them.
TEST_F(ConsoleLineInput, AWrongItemAsksAgainBelowRedoFromStart) {
    host.type("a,b\n").type("\"ok\"x\n").type("  fine  \n");
    console.locate(10, 20);
    EXPECT_EQ(console.inputItem("Name", PromptForm::withQuestion), "fine");
    EXPECT_EQ(row(10, 20), "Name? a,b");
    EXPECT_EQ(row(11), "Redo from start");
    EXPECT_EQ(row(12), "Name? \"ok\"x");
    EXPECT_EQ(row(13), "Redo from start");
    EXPECT_EQ(row(14), "Name?   fine");
    expectCursor(15, 1);
}

// The word "abc" is no number and gets the redo line alone. 40000 is a number above 32767, so it
// gets Overflow first and then the same redo line.
TEST_F(ConsoleLineInput, ANumberOutOfRangeReportsOverflowBeforeRedo) {
    host.type("abc\n").type("40000\n").type("3\n");
    console.locate(12, 20);
    EXPECT_EQ(console.inputInt16("Print how many next full Moons ", PromptForm::withQuestion), 3);
    EXPECT_EQ(row(12, 20), "Print how many next full Moons ? abc");
    EXPECT_EQ(row(13), "Redo from start");
    EXPECT_EQ(row(14), "Print how many next full Moons ? 40000");
    EXPECT_EQ(row(15), "Overflow");
    EXPECT_EQ(row(16), "Redo from start");
    EXPECT_EQ(row(17), "Print how many next full Moons ? 3");
}

// Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. An empty answer counts as 0
// and does not ask again.
TEST_F(ConsoleLineInput, NumericAnswersRound) {
    host.type("2.5\n").type("-3.5\n").type("\n");
    EXPECT_EQ(console.inputInt16("", PromptForm::withQuestion), 2);
    EXPECT_EQ(console.inputInt16("", PromptForm::withQuestion), -4);
    EXPECT_EQ(console.inputInt16("", PromptForm::withQuestion), 0);
}

TEST_F(ConsoleLineInput, KeysWaitingBeforeThePromptAreEdited) {
    host.press(scan::end).type("a\n");
    EXPECT_EQ(console.waitKey(), 0);  // the scan code of End stays queued
    console.locate(1, 1);
    // The scan code left from End is read as the character O and does not move the cursor.
    EXPECT_EQ(console.inputLine("", PromptForm::asGiven), "Oa");
}

// The prompt and "ab" take 4 columns, so the cursor stands in column 5. It shows after 100 ms of
// idling and is gone after 300.
TEST_F(ConsoleLineInput, TheCursorBlinksWhileWaiting) {
    host.type("ab").idle(100);
    console.locate(20, 1);
    testkit::runProgram(console, [](Console& c) { c.inputLine(": ", PromptForm::asGiven); });
    EXPECT_TRUE(cellBottomInked(host.presentedPage(), 20, 5));
    // Reading stops at column 4, so the cursor mark in column 5 is not taken for text.
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 20, 1, 4), ": ab");

    // Wipes the first answer, so the second run starts on an empty row.
    console.clearScreen();
    host.type("ab").idle(100).idle(200);
    console.locate(20, 1);
    testkit::runProgram(console, [](Console& c) { c.inputLine(": ", PromptForm::asGiven); });
    EXPECT_FALSE(cellBottomInked(host.presentedPage(), 20, 5));
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 20), ": ab");
}

// Home and Right put the cursor on the b in column 2. Column 4, just after the text, is where a
// mark tied to the end of the answer would appear.
TEST_F(ConsoleLineInput, TheCursorMarksThePositionBeingEdited) {
    host.type("abc").press(scan::home).press(scan::right).idle(20);
    console.locate(20, 1);
    testkit::runProgram(console, [](Console& c) { c.inputLine("", PromptForm::asGiven); });
    EXPECT_TRUE(cellBottomInked(host.presentedPage(), 20, 2));
    EXPECT_FALSE(cellBottomInked(host.presentedPage(), 20, 4));
}

TEST_F(ConsoleLineInput, TheCursorGrowsWhileInserting) {
    host.type("ab").idle(20).press(scan::insert).idle(20);
    console.locate(20, 1);
    testkit::runProgram(console, [](Console& c) { c.inputLine("", PromptForm::asGiven); });
    // With Ins on, the mark fills the lower half of the cell. Its top pixel row must be inked and
    // the one above must be clear.
    const int markTopY = 20 * console::cellHeightPx - console::cellHeightPx / 2;
    // Left edge of column 3, the cell after "ab".
    const int cellLeftX = 2 * console::cellWidthPx;
    EXPECT_EQ(host.presentedPage().at(cellLeftX, markTopY), 14);
    EXPECT_EQ(host.presentedPage().at(cellLeftX, markTopY - 1), 0);
}

TEST_F(ConsoleLineInput, NoCursorIsLeftOnThePage) {
    host.type("12");
    console.locate(20, 1);
    const ProgramExit exit = testkit::runProgram(
        console, [](Console& c) { c.inputLine("Enter a number: ", PromptForm::asGiven); });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::scriptEnded);
    EXPECT_EQ(row(20), "Enter a number: 12");
    // The script ended while the prompt was open, so no Enter could have removed a mark from
    // column 19, the cell after "12".
    EXPECT_FALSE(cellBottomInked(console.activePage(), 20, 19));

    host.type("34\n");
    console.locate(20, 1);
    console.inputLine("Enter a number: ", PromptForm::asGiven);
    // Relies on no character of this row having ink in its bottom two pixel rows.
    for (int c = 1; c <= console::textCols; ++c) {
        EXPECT_FALSE(cellBottomInked(console.activePage(), 20, c)) << c;
    }
}

}  // namespace
