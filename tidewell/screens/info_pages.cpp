// SPDX-License-Identifier: MIT
#include "tidewell/screens/info_pages.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/palette.hpp"

namespace tidewell {
namespace {

// Code 172 is the one-quarter sign, 171 one half, 16 the right-pointing triangle that starts
// each rule on the last page.  No line is longer than 80 columns.

// How the Moon moves and how to read the chart.
constexpr std::array<std::string_view, 21> pageOne = {
    "   The Moon travels around the Earth in a nearly circular orbit, with the Earth",
    "near its centre, while the Earth carries it around the Sun once in 365\xac days.",
    "The Moon completes one orbit in 27.32166 days, but 29.5306 days pass from one",
    "full moon to the next; the lining up of Sun, Earth and Moon is called syzygy.",
    "",
    "   The Moon's mean distance from the Earth is 238,857 miles. In the picture of",
    "the Sun, Earth and Moon at the bottom right of the chart, the Sun shines from",
    "the right, so the half of the Moon that faces right is always lit. The part of",
    "that lit half which also faces the Earth is what we see: all of it at full moon",
    "on the far side of the Earth, none of it at new moon between Earth and Sun.",
    "",
    "   The line across the centre of the chart is the cycle of the moon days, from",
    "0 at new moon to 29.5306 at the next new moon; the moon day of the date shown",
    "is printed under it at the left. The vertical purple line points down to it on",
    "the scale line and up to the Moons above it. While the lit part grows the Moon",
    "is waxing, while it shrinks it is waning; more than half lit, it is gibbous.",
    "A crescent Moon is less than half lit.",
    "",
    "   A year is a leap year when it divides by 4, except century years that do not",
    "divide by 400: 2000 was a leap year, but 1900 was not, so the chart takes no",
    "29 February 1900.",
};

// The Moon's periods and its hold on the Earth's tilt.
constexpr std::array<std::string_view, 21> pageTwo = {
    "   The Moon circles the Earth once in 27.32166 days, measured by the stars:",
    "the sidereal month. It also turns once on its axis in exactly that time, so the",
    "same half of the Moon always faces the Earth and the far side stays hidden. The",
    "Earth's pull long ago slowed the Moon's spin until the two periods matched.",
    "   From one full moon to the next takes longer, 29.5306 days, because the Earth",
    "moves along its own orbit meanwhile. The Moon must travel about two more days",
    "to line up again with the Earth and the Sun. This synodic month is the cycle",
    "of the phases that the chart shows.",
    "  The Moon also holds the tilt of the Earth's axis steady near 23\xab degrees.",
    "Without the Moon the pull of the other planets could rock the axis over the",
    "ages to as much as 85 degrees. The tilt gives us the seasons: the half of the",
    "Earth that leans toward the Sun has long days and summer.",
    "   Think of a spinning gyroscope: it keeps its axis while it spins fast, and a",
    "steady push on it only makes the axis circle slowly. The Earth spins like a",
    "gyroscope. The pull of the Moon, helped by the Sun, on the bulge at the equator",
    "makes the Earth's axis circle once in about 26,000 years instead of tipping.",
    "Through all that circling the tilt itself changes by only about two degrees,",
    "which keeps our seasons mild and regular.",
    "   The Moon is moving away from the Earth by a little more than an inch a",
    "year. In the far future its hold will weaken, and the Earth's tilt could then",
    "swing to 60 degrees or more, with far harsher seasons than today's.",
};

// Why the full moon is so bright.
constexpr std::array<std::string_view, 23> pageThree = {
    "              An Illiminating Look At The Full Moon",
    "",
    "   A full moon is not just twice as bright as a quarter moon, nor four times:",
    "it is about ten times as bright. For a long time this extra brightness was",
    "explained by shadow hiding. The lunar soil is made of sand-sized grains, and",
    "when the Sun is behind us every grain hides its own shadow, so no dark spots",
    "are left in view.",
    "",
    "   Shadow hiding is only part of the story. In the early 1990s Bruce Hapke,",
    "Robert Nelson and William Smythe shone laser light on samples of lunar soil",
    "brought back by the Apollo astronauts and measured the light that came back",
    "toward the laser.",
    "",
    "   They found a second effect called coherent backscattering. The soil holds",
    "very fine particles, about the size of soot, close to the wavelength of light.",
    "Light that bounces among them and leaves straight back toward the Sun takes",
    "paths that add up in step, so the returning light is reinforced. At full",
    "moon we stand almost exactly between the Sun and the Moon and catch that",
    "reinforced light. The surge is strongest within a few degrees of the exact",
    "line-up. So the next time you see the full moon rise, remember that its glow",
    "is sunlight sent straight back to you by dust as fine as soot. I have never",
    "looked at the full moon in quite the same way since I learned that.",
    "Enjoy the view!",
};

// Planting by the Moon.
constexpr std::array<std::string_view, 20> pageFour = {
    "                According to The Farmer's Almanac:",
    "",
    "\x10 Plant crops that bear their yield above the ground while the Moon is waxing.",
    "",
    "\x10 Plant crops with their seeds on the outside, such as lettuce, cabbage and",
    "  celery, in the first week after the new moon.",
    "",
    "\x10 Plant crops with their seeds inside, such as tomatoes, peppers, beans and",
    "  melons, in the week after the first quarter.",
    "",
    "\x10 Plant root crops early in the waning Moon, right after the full moon.",
    "",
    "\x10 Do not plant on the day of a full moon or of a new moon.",
    "",
    "\x10 Harvest and cut timber in the dark of the Moon, from last quarter to new moon.",
    "",
    "\x10 Plant on days in the signs of Cancer, Scorpio, Pisces, Taurus, Libra or",
    "  Capricorn; the first day of a sign is best. Do not plant in Aries,",
    "  Sagittarius, Aquarius, Leo, Gemini or Virgo, the barren signs, bad alike",
    "  for seed or sprout.",
};

// Each entry holds a row, a column and a text. The last page's 20 lines fill rows 1 to 20, and the
// line on row 20 ends at column 21, so the first credit at column 40 stands clear of it; rows 21
// and 22 are free. A longer last page would run into these places.
constexpr std::array<console::PlacedText, 3> creditLines = {{
    {20, 40, "Tidewell, the moon chart"},
    {21, 55, "Written by the"},
    {22, 55, "Tidewell project"},
}};

// The order here is the order of showing, and the last entry gets the credits. The arrays differ
// in length (21, 21, 23 and 20 lines) and so in type; a span over each gives them one type without
// copying the text. The spans stay valid because the arrays last as long as the program.
constexpr std::array<std::span<const std::string_view>, 4> pages = {pageOne, pageTwo, pageThree,
                                                                    pageFour};

// Writes one page from the top left corner down, a row for each entry; an empty string uses up its
// row as a blank line. It neither clears the screen nor sets a colour, so the caller does both
// first. The longest page, the third, ends on row 23 of 25, so nothing scrolls.
void printPage(std::span<const std::string_view> lines, console::Console& console) {
    console.locate(1, 1);
    for (const std::string_view line : lines) {
        console.printLine(line);
    }
}

// Adds the credits to a page already printed; their places are fixed, so it does not matter where
// printPage left the cursor. The colour stays light blue afterwards, and showInformationPages sets
// yellow just once, so a page printed after this would come out light blue.
void printCredits(console::Console& console) {
    console.setColour(console::colour::lightBlue);
    console.printLinesAt(creditLines);
}

}  // namespace

// Works on page 1, so a chart on page 0 is still there when the pages end. A chart on page 1 is
// lost, which is why the menu looks at the active page before the call.
void showInformationPages(console::Console& console) {
    console.setPages(1, 1);
    // Must follow the switch of pages, or it would wipe the page that was active until then.
    console.clearScreen();
    console.setColour(console::colour::yellow);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        printPage(pages[index], console);
        // With four pages this holds at index 3 alone, as 3 + 1 is 4. It follows the array's size,
        // so a page added at the end takes over the credits, and creditLines must then fit around
        // its text.
        if (index + 1 == pages.size()) {
            printCredits(console);
        }
        // Any key turns the page, Q and Enter included.
        console.waitKey();
        // Without this, rows 21 to 23 of the third page would stay in view below the 20 lines of
        // the fourth. After the last page it leaves page 1 blank.
        console.clearScreen();
    }
    // Must come after the last clearing: switched back any earlier, that clearing would erase page
    // 0 and the chart on it.
    console.setPages(0, 0);
}

}  // namespace tidewell
