// SPDX-License-Identifier: MIT
#include "quillmark/screen.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/golden.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"
#include "testkit/test_names.hpp"

namespace quillmark {
namespace {

using console::ProgramExit;
using testkit::cellColour;
using testkit::readCell;
using testkit::readRow;
using testkit::readRowTrimmed;

constexpr int green = 2;
constexpr int brown = 6;
constexpr int lightGrey = 7;
constexpr int lightGreen = 10;
constexpr int yellow = 14;

constexpr std::string_view digitMessage = "Do not enter commas. Only digits 0 to 9";
constexpr std::string_view ruleSentence =
    "Lower numerals preceeding a higher numeral are subtracted from the higher.";
constexpr std::string_view hint = "Enter P to print, Q to Quit";

// True when the pixels of the cell that have the colour are exactly the glyph's ink, looking at
// the cell's top pixelRows rows only.  Lines in other colours may cross the cell, as the table's
// and the result panel's edges do.
bool showsGlyph(const console::Page& page, int row, int col, std::uint8_t code, int colour,
                int pixelRows = console::cellHeightPx) {
    const int endYPx = (row - 1) * console::cellHeightPx + pixelRows;
    return testkit::everyGlyphPixel(row, col, code, [&](int xPx, int yPx, bool ink) {
        return yPx >= endYPx || ink == (page.at(xPx, yPx) == colour);
    });
}

bool showsBar(const console::Page& page, int row, int col, int colour) {
    return showsGlyph(page, row, col, '_', colour);
}

struct PointPx {
    int x = 0;
    int y = 0;
};

void expectColourAt(const console::Page& page, std::initializer_list<PointPx> points, int colour) {
    for (const PointPx& point : points) {
        EXPECT_EQ(page.at(point.x, point.y), colour) << point.x << ", " << point.y;
    }
}

// True when no pixel of the cell has the colour.
bool freeOf(const console::Page& page, int row, int col, int colour) {
    return showsGlyph(page, row, col, ' ', colour);
}

// Quillmark on a headless host; the console and its pages live on the heap with the fixture.
class QuillmarkScreen : public ::testing::Test {
  protected:
    // Types the keys and runs the program until it ends or waits for a key the script lacks.
    ProgramExit run(std::string_view keys) {
        host.type(keys);
        return testkit::runProgram(console,
                                   [this](console::Console& c) { runQuillmark(state, c); });
    }
    const console::Page& page() const { return console.visiblePage(); }

    // Every non-blank character of text, placed at (row, col), reads back in the colour.
    void expectText(int row, int col, std::string_view text, int colour) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ') {
                continue;
            }
            const int textCol = col + static_cast<int>(i);
            SCOPED_TRACE(testing::Message() << "row " << row << ", col " << textCol);
            EXPECT_EQ(readCell(page(), row, textCol), static_cast<std::uint8_t>(text[i]));
            EXPECT_EQ(cellColour(page(), row, textCol), colour);
        }
    }
    void expectDigitMessage() const {
        EXPECT_EQ(readRowTrimmed(page(), 18), digitMessage);
        EXPECT_EQ(cellColour(page(), 18, 1), brown);
    }
    // The result panel shows the entry and its numeral, with bars over the barred letters only.
    void expectPanel(std::string_view entry, std::string_view letters,
                     std::string_view overbarLine) const {
        // The box's left edge at x = 300 runs through column 38, the last blank after " = ".
        const std::string number = std::string(entry) + " = ";
        EXPECT_EQ(readRow(page(), 21, 29, 37), (number + std::string(9, ' ')).substr(0, 9));
        const int lastCol = 38 + static_cast<int>(letters.size());
        EXPECT_EQ(readRow(page(), 21, 39, lastCol), letters);
        expectText(21, 29, number, brown);
        expectText(21, 39, letters, brown);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const int col = 39 + static_cast<int>(i);
            const bool barred = i < overbarLine.size() && overbarLine[i] == '_';
            SCOPED_TRACE(testing::Message() << "letter " << i + 1 << " " << letters[i]);
            EXPECT_EQ(showsBar(page(), 20, col, brown), barred);
            if (!barred) {
                EXPECT_TRUE(freeOf(page(), 20, col, brown));
            }
        }
        for (int col = 39 + static_cast<int>(letters.size()); col <= 80; ++col) {
            EXPECT_TRUE(freeOf(page(), 20, col, brown)) << "col " << col;
        }
        expectBoxFor(letters.size());
    }
    // The outline and the two shadow bars sized for L letters, and nothing drawn right of them.
    void expectBoxFor(std::size_t letterCount) const {
        const int widthPx = 8 * static_cast<int>(letterCount);
        expectColourAt(page(),
                       {{300, 276},
                        {widthPx + 306, 276},
                        {300, 295},
                        {widthPx + 306, 295},
                        {305, 268},
                        {widthPx + 314, 271},
                        {widthPx + 311, 290},
                        {widthPx + 314, 290}},
                       lightGreen);
        EXPECT_EQ(page().at(301, 285), 0);
        for (int y = 266; y <= 340; ++y) {
            for (int x = widthPx + 315; x < console::screenWidthPx; ++x) {
                ASSERT_EQ(page().at(x, y), 0) << x << ", " << y;
            }
        }
    }
    void expectState(std::string_view lastNumber, std::string_view numeral,
                     std::string_view overbarLine) const {
        EXPECT_EQ(state.lastNumber, lastNumber);
        EXPECT_EQ(state.numeral, numeral);
        EXPECT_EQ(state.overbarLine, overbarLine);
    }

    hosts::HeadlessHost host;
    console::Console console{host};
    QuillmarkState state;
};

TEST_F(QuillmarkScreen, TitlePanel) {
    run("");
    EXPECT_EQ(readRow(page(), 2, 30, 43), "ROMAN NUMERALS");
    EXPECT_EQ(readRow(page(), 3, 30, 43), "Quillmark 1.0 ");
    EXPECT_EQ(cellColour(page(), 2, 30), lightGreen);
    EXPECT_EQ(cellColour(page(), 3, 30), lightGreen);
    // The outline's bottom edge runs through the last pixel row of row 4.
    constexpr std::string_view numerals = "IX      MCMXCI";
    for (std::size_t i = 0; i < numerals.size(); ++i) {
        EXPECT_TRUE(showsGlyph(page(), 4, 30 + static_cast<int>(i),
                               static_cast<std::uint8_t>(numerals[i]), lightGreen,
                               console::cellHeightPx - 1))
            << "col " << 30 + i;
    }
    // The outline's corners and the shadow bars above and to the right of it.
    EXPECT_EQ(page().at(226, 13), lightGreen);
    EXPECT_EQ(page().at(345, 55), lightGreen);
    EXPECT_EQ(page().at(235, 2), green);
    EXPECT_EQ(page().at(358, 8), green);
    EXPECT_EQ(page().at(351, 9), green);
    EXPECT_EQ(page().at(358, 47), green);
    EXPECT_EQ(page().at(358, 48), 0);
}

TEST_F(QuillmarkScreen, ReferenceTableWithBarsOverTheThousands) {
    run("");
    const std::vector<std::pair<int, std::string_view>> rows{
        {8, "I   = 1   VI   =  6   XI  = 11   L  =  50   CD =   400   X =    10,000"},
        {10, "II  = 2   VII  =  7   XIX = 19   LX =  60   D  =   500   L =    50,000"},
        {12, "III = 3   VIII =  8   XX  = 20   XC =  90   CM =   900   C =   100,000"},
        {14, "IV  = 4   IX   =  9   XXX = 30   C  = 100   M  = 1,000   D =   500,000"},
        {16, "V   = 5   X    = 10   XL  = 40   CC = 200   V  = 5,000   M = 1,000,000"},
    };
    for (const auto& [row, text] : rows) {
        expectText(row, 3, text, green);
    }
    for (const int row : {7, 9, 11, 13, 15}) {
        EXPECT_TRUE(showsBar(page(), row, 60, green)) << "row " << row;
    }
    EXPECT_TRUE(showsBar(page(), 15, 47, green));
    for (const int row : {7, 9, 11, 13}) {
        EXPECT_TRUE(freeOf(page(), row, 47, green)) << "row " << row;
    }
    // Outline, dividers between the columns, and the shadow bars.
    expectColourAt(page(),
                   {{10, 90}, {590, 230}, {85, 90}, {180, 160}, {270, 200}, {360, 230}, {460, 120}},
                   lightGreen);
    expectColourAt(page(), {{25, 75}, {610, 83}, {600, 84}, {610, 220}}, green);
}

TEST_F(QuillmarkScreen, StartUpEndsAtThePromptWithTheRuleAndNoHint) {
    const ProgramExit exit = run("");
    EXPECT_EQ(exit.reason, ProgramExit::Reason::scriptEnded);
    EXPECT_EQ(readRowTrimmed(page(), 18), "  " + std::string(ruleSentence));
    EXPECT_EQ(cellColour(page(), 18, 3), brown);
    EXPECT_EQ(readRowTrimmed(page(), 20), "Enter a number:");
    EXPECT_EQ(cellColour(page(), 20, 1), yellow);
    EXPECT_EQ(readRowTrimmed(page(), 23), "");
    const console::PixelBox clip = console.clip();
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.top, 235);
    EXPECT_EQ(clip.right, 639);
    EXPECT_EQ(clip.bottom, 349);
    expectState("", "", "");
}

struct Conversion {
    std::string_view entry;
    std::string_view letters;
    std::string_view overbarLine;
};

void PrintTo(const Conversion& conversion, std::ostream* out) {
    *out << '"' << conversion.entry << '"';
}

class QuillmarkConversion : public QuillmarkScreen,
                            public ::testing::WithParamInterface<Conversion> {};

TEST_P(QuillmarkConversion, ShowsTheNumeralWithItsBars) {
    const Conversion& conversion = GetParam();
    run(std::string(conversion.entry) + "\r");
    expectPanel(conversion.entry, conversion.letters, conversion.overbarLine);
    expectState(conversion.entry, conversion.letters, conversion.overbarLine);
    // The entry erased the rule sentence and left the hint and the next prompt.
    EXPECT_EQ(readRowTrimmed(page(), 18), "");
    EXPECT_EQ(readRowTrimmed(page(), 23), hint);
    EXPECT_EQ(cellColour(page(), 23, 1), brown);
    EXPECT_EQ(readRowTrimmed(page(), 20, 1, 31), "Enter a number:");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, QuillmarkConversion,
    ::testing::Values(Conversion{"1991", "MCMXCI", ""}, Conversion{"5000", "V", "_"},
                      Conversion{"4000", "MV", " _"},
                      Conversion{"1234567", "MCCXXXMVDLXVII", "______ _"},
                      Conversion{"9888888", "MMMMMMMMMDCCCLXXXVMMMDCCCLXXXVIII",
                                 "__________________"},
                      Conversion{"9999999", "MMMMMMMMMCMXCMXCMXCIX", "_____________ _"},
                      Conversion{"0012", "XII", ""}, Conversion{"000", "", ""}),
    [](const auto& info) { return testkit::testName(info.param.entry); });

TEST_F(QuillmarkScreen, EmptyEntryShowsAnEmptyConversionAndKeepsTheMessageRow) {
    run("\r");
    expectPanel("", "", "");
    expectState("", "", "");
    EXPECT_EQ(readRowTrimmed(page(), 18), "  " + std::string(ruleSentence));
}

TEST_F(QuillmarkScreen, EmptyEntryClearsThePreviousResultButNotTheDigitMessage) {
    run("9888888\rx\r\r");
    expectPanel("", "", "");
    expectState("", "", "");
    expectDigitMessage();
}

TEST_F(QuillmarkScreen, ShorterResultErasesTheLongerOne) {
    run("9888888\r1\r");
    expectPanel("1", "I", "");
}

class QuillmarkRefusedEntry : public QuillmarkScreen,
                              public ::testing::WithParamInterface<std::string_view> {};

TEST_P(QuillmarkRefusedEntry, ShowsTheDigitMessageAndKeepsTheResult) {
    run("1991\r" + std::string(GetParam()) + "\r");
    expectDigitMessage();
    expectPanel("1991", "MCMXCI", "");
    expectState("1991", "MCMXCI", "");
}

INSTANTIATE_TEST_SUITE_P(NotDigits, QuillmarkRefusedEntry,
                         ::testing::Values("abc", "1,000", "1.000", "-5", "3.5", "+7", "Q ", " 12",
                                           "12 ", "PP", "QUIT", "1234567x", "1\xAB"),
                         [](const auto& info) { return testkit::testName(info.param); });

TEST_F(QuillmarkScreen, EightDigitsAreRefusedSilently) {
    run("x\r1991\r12345678\r");
    EXPECT_EQ(readRowTrimmed(page(), 18), "");
    expectPanel("1991", "MCMXCI", "");
    expectState("1991", "MCMXCI", "");
}

TEST_F(QuillmarkScreen, PromptEraseLeavesTheTailOfALongEntry) {
    run("abcdefghijklmnopqrstuvwxyz\r");
    // The typed text began at column 17; the erase covers columns 1 to 31 only.
    EXPECT_EQ(readRowTrimmed(page(), 20), "Enter a number:                pqrstuvwxyz");
}

TEST_F(QuillmarkScreen, ResultErasesRow20FromColumn39To79) {
    // Typed from column 17, the refused entry reaches column 79 with a full block, whose top
    // pixel rows lie above the panel's filled box.
    const std::string entry = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\xDB";
    ASSERT_EQ(entry.size(), 63u);
    run(entry + "\r5000\r");
    // Columns 32 to 37 keep their characters; from column 38 on the panel's box and shadow bar
    // cross the row, and beyond them the row is blank.
    EXPECT_EQ(readRow(page(), 20, 32, 37), "pqrstu");
    expectPanel("5000", "V", "_");
    EXPECT_EQ(readRowTrimmed(page(), 20, 42), "");
}

class QuillmarkPrint : public QuillmarkScreen,
                       public ::testing::WithParamInterface<std::string_view> {};

TEST_P(QuillmarkPrint, PrintsTheLastConversionThenShowsTheDigitMessage) {
    run("1991\r" + std::string(GetParam()) + "\r");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"", "1991 = MCMXCI"}));
    expectDigitMessage();
    expectState("1991", "MCMXCI", "");
}

INSTANTIATE_TEST_SUITE_P(Commands, QuillmarkPrint, ::testing::Values("P", "p"),
                         [](const auto& info) { return std::string(info.param); });

// A printer file that the user would not find otherwise is named on the message row in place of
// the digit message.
TEST_F(QuillmarkScreen, PrintToAFileTheUserWouldNotFindSaysWhereOnTheMessageRow) {
    host.printToFile("~/Documents/Quillmark numerals.txt");
    run("1991\rP\r");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"", "1991 = MCMXCI"}));
    EXPECT_EQ(readRowTrimmed(page(), 18), "Printed to ~/Documents/Quillmark numerals.txt");
    EXPECT_EQ(cellColour(page(), 18, 1), brown);
    expectPanel("1991", "MCMXCI", "");
}

TEST_F(QuillmarkScreen, PrintBeforeAnyConversionPrintsTheEqualsSignAlone) {
    run("P\r");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"", " = "}));
}

// Paper has no overbars: the line above the conversion carries them, each underscore over the
// letter it bars.  Below 4,000 nothing is barred and that line stays empty.
TEST_F(QuillmarkScreen, PrintPutsTheBarsOverTheLettersTheyBar) {
    struct Case {
        std::string entry;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"5000", {"       _", "5000 = V"}},
        {"48000", {"        ___", "48000 = XLVMMM"}},
        {"3999", {"", "3999 = MMMCMXCIX"}},
        {"4000", {"        _", "4000 = MV"}},
        {"1234567", {"          ______ _", "1234567 = MCCXXXMVDLXVII"}},
        {"9999999", {"          _____________ _", "9999999 = MMMMMMMMMCMXCMXCMXCIX"}},
        {"0012", {"", "0012 = XII"}},
    };
    std::string keys;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        keys += c.entry + "\rP\r";
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    }
    run(keys);
    EXPECT_EQ(host.printedLines(), expected);
}

TEST_F(QuillmarkScreen, EveryPrintAddsTwoLines) {
    run("5000\rP\rp\r0012\rP\r");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"       _", "5000 = V", "       _",
                                                             "5000 = V", "", "0012 = XII"}));
}

TEST_F(QuillmarkScreen, PrintAfterAnEmptyEntryPrintsTheEqualsSignAlone) {
    run("1991\r\rP\r");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"", " = "}));
}

class QuillmarkQuit : public QuillmarkScreen,
                      public ::testing::WithParamInterface<std::string_view> {};

TEST_P(QuillmarkQuit, EndsNormallyInLightGrey) {
    const ProgramExit exit = run("1991\r" + std::string(GetParam()) + "\r5000\r");
    EXPECT_EQ(exit.reason, ProgramExit::Reason::normalEnd);
    EXPECT_EQ(exit.exitCode, 0);
    EXPECT_EQ(console.colour(), lightGrey);
    EXPECT_FALSE(host.scriptEmpty());
    EXPECT_TRUE(host.printedLines().empty());
    // Nothing is cleared: the result stays and the message row was not touched.
    expectPanel("1991", "MCMXCI", "");
    EXPECT_EQ(readRowTrimmed(page(), 18), "");
}

INSTANTIATE_TEST_SUITE_P(Commands, QuillmarkQuit, ::testing::Values("Q", "q"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(QuillmarkScreen, ScreenAfter1234567MatchesGolden) {
    run("1234567\r");
    testkit::expectMatchesGolden(page(), console.palette(), "quillmark_1234567");
}

}  // namespace
}  // namespace quillmark
