// SPDX-License-Identifier: MIT
// The text a page holds beside its pixels: what a screen reader is given of the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/console.hpp"
#include "console/text.hpp"
#include "hosts/headless/headless_host.hpp"

namespace {

using console::textRow;

// Starts every test with one known line of text on row 5, columns 11 to 30, printed in colour 14.
// The tests then print, draw, scroll or change pages through the console and compare what textRow
// reads back. That text keeps the ten blanks on the left but has no trailing ones, so an empty row
// reads as "".
class PrintedText : public testing::Test {
  protected:
    void SetUp() override {
        console.selectGraphicsMode();
        console.setColour(14);
        console.printLineAt(5, 11, "Year to start   1992");
    }

    std::string row5() { return textRow(console.activePage(), 5); }

    // The host must stay declared before the console, which is constructed from it: members are
    // built in order of declaration and destroyed in reverse.
    hosts::HeadlessHost host;
    console::Console console{host};
};

TEST_F(PrintedText, PrintingSetsTheCharactersOfItsCells) {
    EXPECT_EQ(row5(), "          Year to start   1992");
    EXPECT_EQ(textRow(console.activePage(), 4), "");
    console.locate(5, 11);
    console.print("Dear");
    EXPECT_EQ(row5(), "          Dear to start   1992");
}

// One way to alter the page, and what row 5 must read afterwards when it starts from the line
// printed by SetUp.
struct Change {
    const char* name;
    std::function<void(console::Console&)> make;
    const char* row5;
};

TEST_F(PrintedText, ClearingOrDrawingOverACellTakesItsCharacterAway) {
    // Cells are 8 by 14 pixels, so row 5 spans y 56 to 69 and column 11 spans x 80 to 87. The box
    // from x 80 to 95 therefore takes "Ye", and the one from x 88 takes just the "e". The colour
    // of the box makes no difference, not even when it is the character's own.
    const Change changes[] = {
        {"clear screen", [](console::Console& c) { c.clearScreen(); }, ""},
        {"the graphics mode again", [](console::Console& c) { c.selectGraphicsMode(); }, ""},
        {"blanks printed over", [](console::Console& c) { c.printLineAt(5, 15, "   "); },
         "          Year    start   1992"},
        {"a filled box over two cells", [](console::Console& c) { c.fillBox(80, 56, 95, 69, 3); },
         "            ar to start   1992"},
        {"a black box over one cell", [](console::Console& c) { c.fillBox(88, 56, 95, 69, 0); },
         "          Y ar to start   1992"},
        {"a box in the character's colour",
         [](console::Console& c) { c.fillBox(88, 56, 95, 69, 14); },
         "          Y ar to start   1992"},
        {"text in colour 0",
         [](console::Console& c) {
             // Ink in colour 0 cannot be told from the background, so these cells must read as
             // blanks although letters were printed there.
             c.setColour(0);
             c.printLineAt(5, 11, "Year");
         },
         "               to start   1992"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // SetUp runs again for each change, since the changes share one console. Selecting the
        // graphics mode empties the page, and the colour goes back to 14.
        SetUp();
        change.make(console);
        EXPECT_EQ(row5(), change.row5);
    }
}

TEST_F(PrintedText, DrawingBesideTheCharactersLeavesThemReadable) {
    // The box ends at y 55, one pixel above row 5, and the line at y 70 is the first pixel line
    // below it. Both are as close as a drawing can come without touching the row.
    console.fillBox(0, 0, 639, 55, 4);
    console.line(0, 70, 639, 70, 9);
    console.circle(500, 200, 40, 12);
    // A frame along the row's bottom pixel line, and a line struck through the year.
    console.line(0, 69, 639, 69, 3);
    // This runs through the cells of "1992", which cover x 208 to 239. A line crosses a cell
    // without covering it, so unlike a filled box it leaves the character in place.
    console.line(200, 63, 239, 63, 2);
    EXPECT_EQ(row5(), "          Year to start   1992");
}

TEST_F(PrintedText, ScrollingMovesTheCharactersWithTheirRows) {
    console.printLineAt(24, 1, "last but one");
    console.locate(25, 1);
    // The line end on row 25 scrolls the page by one row, so everything is expected one row
    // higher, this line included. The print on row 24 did not scroll yet, as its line end only led
    // to row 25.
    console.printLine("bottom");
    EXPECT_EQ(textRow(console.activePage(), 4), "          Year to start   1992");
    EXPECT_EQ(textRow(console.activePage(), 23), "last but one");
    EXPECT_EQ(textRow(console.activePage(), 24), "bottom");
    EXPECT_EQ(textRow(console.activePage(), 25), "");
}

TEST_F(PrintedText, EachPageKeepsItsOwnText) {
    console.setPages(1, 1);
    console.printLineAt(5, 1, "page one");
    // Clears page 1 alone. Page 0 must still hold the line from SetUp at the end.
    console.clearScreen();
    console.printLineAt(6, 1, "again");
    EXPECT_EQ(textRow(console.page(1), 5), "");
    EXPECT_EQ(textRow(console.page(1), 6), "again");
    EXPECT_EQ(textRow(console.page(0), 5), "          Year to start   1992");
}

// Keeps the text of the pages it is shown.
class TextReadingHost : public hosts::HeadlessHost {
  public:
    void present(const console::Page& page, const console::Palette& palette,
                 const console::PixelRect& changed) override {
        // The base class still handles the picture. The text is read from the whole page and not
        // just from the changed rectangle, which may cover a single cell of the row.
        HeadlessHost::present(page, palette, changed);
        row5 = textRow(page, 5);
    }
    std::string row5;
};

// This has a suite name of its own because GoogleTest does not let TEST and TEST_F share one, and
// the PrintedText fixture is tied to a plain HeadlessHost.
TEST(PrintedTextShown, TheHostIsShownTheTextWithThePicture) {
    TextReadingHost host;
    console::Console console{host};
    console.selectGraphicsMode();
    console.setColour(7);
    console.printLineAt(5, 1, "first");
    console.present();
    EXPECT_EQ(host.row5, "first");
    // Only the first cell's pixels change; the host still gets the whole row's text.
    console.printLineAt(5, 1, "b");
    console.present();
    EXPECT_EQ(host.row5, "birst");
}

}  // namespace
