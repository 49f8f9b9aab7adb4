// SPDX-License-Identifier: MIT
#include "tidewell/screens/title.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "console/enlarged_text.hpp"
#include "console/palette.hpp"

namespace tidewell {
namespace {

// A line of the title page at its text cell.
// Items 10 to 14 start one column left of items 8 and 9 so that all full stops after the item
// numbers of the right-hand column line up.  Item 12 really ends with a blank.
constexpr std::array<console::PlacedText, 18> featureList = {{
    {11, 5, "1. The Day of the Week."},
    {12, 5, "2. The Moon Day."},
    {13, 5, "3. The Moon's Orbit Position."},
    {14, 5, "4. A Picture of the Moon."},
    {15, 5, "5. The Sign of the Zodiac."},
    {16, 5, "6. Winter and Summer Solstice."},
    {17, 5, "7. Vernal and Autumnal Equinox."},
    {11, 40, "8. The Season of the Year."},
    {12, 40, "9. The Degree of Earth's Tilt."},
    {13, 39, "10. The Moon's Orbit Position."},
    {14, 39, "11. The Day of the Year."},
    {15, 39, "12. Best days for planting crops. "},
    {16, 39, "13. Length of day & night comparison."},
    {17, 39, "14. The current clock time."},
    {19, 7, "Plus: Three pages of interesting Moon information."},
    {20, 7, "      See the next Full Moon by pressing the F key."},
    {21, 7, "      Print any number of the next Full Moon dates."},
    {22, 7, "      Find the Zodiac Sign, Weekday and Moon on your birth date."},
}};

constexpr std::array<console::PlacedText, 2> rangeAndQuitLines = {{
    {4, 21, "For any date from 1 January 1700"},
    {6, 23, "Enter Q to quit at any time"},
}};

namespace colour = console::colour;

constexpr int featureColour = colour::lightBlue;
constexpr int noteColour = colour::lightGreen;
constexpr int iconColour = colour::lightCyan;

// A half-lit moon: the default aspect flattens the circle so that it fits between the ends of
// its vertical diameter, and the fill lights the right half.
void drawMoonIcon(console::Console& console) {
    console.circle(100, 100, 12, iconColour);
    console.line(100, 91, 100, 109, iconColour);
    console.floodFill(105, 100, iconColour, iconColour);
}

}  // namespace

Screen startUp(TidewellState& state, console::Console& console) {
    // The icon is drawn on page 0 while the user looks at the empty page 1.
    console.selectGraphicsMode(0, 1);
    console.clearScreen();
    drawMoonIcon(console);
    console.captureImage(88, 90, 112, 110, state.moonIcon);
    console.clearScreen();
    console.setPages(std::nullopt, 0);
    return Screen::dateEntry;
}

void drawTitlePage(console::Console& console) {
    // A high byte of 0 paints the cells' background black.
    console::drawEnlargedText(console, 30, 0, "The Phases of the Moon", colour::red, 3);
    console::drawEnlargedText(console, 100, 100, "The Moon Chart Will Show:", colour::lightBlue, 2);
    // Colour 3 stays black until the menu panel restores the palette, so what the month table
    // draws in it during date entry cannot be seen.
    console.setPalette(colour::cyan, console::defaultPalette[colour::black]);
    console.setColour(featureColour);
    console.printLinesAt(featureList);
    console.setColour(noteColour);
    console.printLinesAt(rangeAndQuitLines);
}

}  // namespace tidewell
