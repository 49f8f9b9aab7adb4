// SPDX-License-Identifier: MIT
#include "quillmark/screen.hpp"

#include <algorithm>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/palette.hpp"
#include "console/strings.hpp"
#include "quillmark/conversion.hpp"

namespace quillmark {
namespace {

namespace colour = console::colour;

constexpr std::string_view creditLine = "Quillmark 1.0 ";
static_assert(creditLine.size() == 14);

constexpr int titleCol = 30;
constexpr std::array<console::PlacedText, 3> titleLines{{
    {2, titleCol, "ROMAN NUMERALS"},
    {3, titleCol, creditLine},
    {4, titleCol, "IX      MCMXCI"},
}};

// The underscores sit at the bottom of their cells, so each bars the letter in the row below:
// the last column's X, L, C, D and M and the V of 5,000.
constexpr std::string_view barRow = "                                                         _";
constexpr int tableCol = 3;
constexpr std::array<console::PlacedText, 10> tableLines{{
    {7, tableCol, barRow},
    {8, tableCol, "I   = 1   VI   =  6   XI  = 11   L  =  50   CD =   400   X =    10,000"},
    {9, tableCol, barRow},
    {10, tableCol, "II  = 2   VII  =  7   XIX = 19   LX =  60   D  =   500   L =    50,000"},
    {11, tableCol, barRow},
    {12, tableCol, "III = 3   VIII =  8   XX  = 20   XC =  90   CM =   900   C =   100,000"},
    {13, tableCol, barRow},
    {14, tableCol, "IV  = 4   IX   =  9   XXX = 30   C  = 100   M  = 1,000   D =   500,000"},
    {15, tableCol, "                                            _            _"},
    {16, tableCol, "V   = 5   X    = 10   XL  = 40   CC = 200   V  = 5,000   M = 1,000,000"},
}};
static_assert(barRow.size() == 58);

// Between the six table columns.
constexpr std::array<int, 5> tableDividersXPx{85, 180, 270, 360, 460};

constexpr std::string_view ruleSentence =
    "Lower numerals preceeding a higher numeral are subtracted from the higher.";
static_assert(ruleSentence.size() == 74);

// The rule sentence shares the message row and goes at the first non-empty entry.
constexpr int messageRow = 18;
constexpr int ruleCol = 3;
constexpr int promptRow = 20;
constexpr int hintRow = 23;
constexpr std::string_view prompt = "Enter a number: ";
constexpr std::string_view hint = "Enter P to print, Q to Quit";
// Covers the prompt and up to 15 characters of the previous entry.
constexpr int promptEraseWidth = 31;
constexpr int messageEraseWidth = 79;

// The result panel: the bars in row 20 and the number and numeral in row 21.
constexpr int barsRow = 20;
constexpr int numberRow = 21;
constexpr int numberCol = 29;
constexpr int numeralCol = 39;
constexpr int barsEraseWidth = 41;
constexpr int numberEraseWidth = 47;

void drawTitlePanel(console::Console& console) {
    console.setColour(colour::lightGreen);
    console.printLinesAt(titleLines);
    console.box(226, 13, 345, 55, colour::lightGreen);
    console.fillBox(235, 2, 358, 8, colour::green);
    console.fillBox(351, 9, 358, 47, colour::green);
}

void drawReferenceTable(console::Console& console) {
    console.setColour(colour::green);
    console.printLinesAt(tableLines);
    console.box(10, 90, 590, 230, colour::lightGreen);
    console.fillBox(25, 75, 610, 83, colour::green);
    for (const int xPx : tableDividersXPx) {
        console.line(xPx, 90, xPx, 230, colour::lightGreen);
    }
    console.fillBox(600, 83, 610, 220, colour::green);
}

void eraseAt(console::Console& console, int row, int col, int width) {
    console.printLineAt(row, col, std::string(width, ' '));
}

// Where P's lines went, on the message row, when the printer is a file the user would not find
// otherwise; false when it is none.
bool showPrinterFile(console::Console& console) {
    const std::string file = console.host().printerFile();
    if (file.empty()) {
        return false;
    }
    const std::string message = "Printed to " + file;
    console.setColour(colour::brown);
    console.printLineAt(messageRow, 1,
                        message.size() <= messageEraseWidth
                            ? message
                            : "..." + message.substr(message.size() - messageEraseWidth + 3));
    return true;
}

}  // namespace

void drawFixedScreen(console::Console& console) {
    console.clearScreen();
    console.selectGraphicsMode();
    drawTitlePanel(console);
    drawReferenceTable(console);
    console.setColour(colour::brown);
    console.printLineAt(messageRow, ruleCol, ruleSentence);
    console.setClip(0, 235, 639, 349);
    console.setColour(colour::yellow);
}

void handleEntry(QuillmarkState& state, console::Console& console) {
    eraseAt(console, promptRow, 1, promptEraseWidth);
    console.setColour(colour::yellow);
    console.locate(promptRow, 1);
    state.entry = console.inputLine(prompt, console::PromptForm::asGiven);
    console.setColour(colour::brown);
    console.printLineAt(hintRow, 1, hint);
    if (!state.entry.empty()) {
        const std::string command = console::upperCase(state.entry);
        if (command == "P") {
            printConversion(state, console);
        } else if (command == "Q") {
            console.setColour(colour::lightGrey);
            console.end();
        }
        // Any other entry takes the message row; one that is no number leaves the digit message
        // there, but P tells where its lines went where that needs telling.
        eraseAt(console, messageRow, 1, messageEraseWidth);
        if (command == "P" && showPrinterFile(console)) {
            return;
        }
    }
    const std::variant<DecimalDigits, EntryRefusal> checked = checkedEntry(state.entry);
    if (const EntryRefusal* refusal = std::get_if<EntryRefusal>(&checked)) {
        if (*refusal == EntryRefusal::notDigits) {
            console.printLineAt(messageRow, 1, digitMessage);
        }
        return;
    }
    toRoman(state, std::get<DecimalDigits>(checked));
    showResult(state, console);
}

void showResult(QuillmarkState& state, console::Console& console) {
    console.fillBox(300, 268, 639, 340, colour::black);
    eraseAt(console, barsRow, numeralCol, barsEraseWidth);
    console.printLineAt(barsRow, numeralCol, state.overbarLine);
    state.lastNumber = state.entry;
    eraseAt(console, numberRow, numberCol, numberEraseWidth);
    console.printLineAt(numberRow, numberCol, state.entry + " = ");
    console.printLineAt(numberRow, numeralCol, state.numeral);

    // The box hugs the numeral: it starts at x = 304 and its last letter ends at 8L + 303.
    const int widthPx = 8 * static_cast<int>(state.numeral.size());
    console.box(300, 276, widthPx + 306, 295, colour::lightGreen);
    console.fillBox(305, 268, widthPx + 314, 271, colour::lightGreen);
    console.fillBox(widthPx + 311, 271, widthPx + 314, 290, colour::lightGreen);
}

std::array<std::string, 2> conversionPrintout(const QuillmarkState& state) {
    std::string lines;
    appendConversionPrintout(lines, state.lastNumber, state.numeral, state.overbarLine);
    const std::size_t barsEnd = lines.find('\n');
    return {lines.substr(0, barsEnd), lines.substr(barsEnd + 1, lines.size() - barsEnd - 2)};
}

void appendConversionPrintout(std::string& out, std::string_view number, std::string_view letters,
                              std::string_view overbarLine) {
    constexpr std::string_view equals = " = ";
    // Paper has no overbars, so the bars go on the line above, each over the letter it bars.
    const std::size_t barsEnd = overbarLine.find_last_not_of(' ');
    const std::string_view bars =
        barsEnd == std::string_view::npos ? std::string_view() : overbarLine.substr(0, barsEnd + 1);
    const std::size_t barsIndent = bars.empty() ? 0 : number.size() + equals.size();
    // Both lines are written in room made for them at once: a filter prints millions.
    const std::size_t start = out.size();
    out.resize(start + barsIndent + bars.size() + number.size() + equals.size() + letters.size() +
               2);
    char* at = std::fill_n(out.data() + start, barsIndent, ' ');
    at = std::copy(bars.begin(), bars.end(), at);
    *at++ = '\n';
    at = std::copy(number.begin(), number.end(), at);
    at = std::copy(equals.begin(), equals.end(), at);
    at = std::copy(letters.begin(), letters.end(), at);
    *at = '\n';
}

void printConversion(const QuillmarkState& state, console::Console& console) {
    for (const std::string& line : conversionPrintout(state)) {
        console.printerLine(line);
    }
}

void runQuillmark(QuillmarkState& state, console::Console& console) {
    drawFixedScreen(console);
    for (;;) {
        handleEntry(state, console);
    }
}

void runQuillmark(console::Console& console) {
    QuillmarkState state;
    runQuillmark(state, console);
}

}  // namespace quillmark
