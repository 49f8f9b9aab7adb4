// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "console/console.hpp"
#include "console/palette.hpp"

namespace tidewell {

using console::PixelBox;

}  // namespace tidewell

// The fixed pictures and texts of the chart, in the order the chart draws them.
namespace tidewell::chart_tables {

// One drawing operation of the phase strip.
struct StripOperation {
    enum class Kind { circle, line, fill, filledBox };
    Kind kind = Kind::circle;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int radius = 0;
    int colour = 0;  // the ink, or the paint of a fill
    int border = 0;  // the border colour of a fill
};

constexpr StripOperation circleAt(int x, int y, int radius, int colour) {
    return {StripOperation::Kind::circle, x, y, 0, 0, radius, colour, 0};
}
constexpr StripOperation lineFrom(int x1, int y1, int x2, int y2, int colour) {
    return {StripOperation::Kind::line, x1, y1, x2, y2, 0, colour, 0};
}
constexpr StripOperation fillAt(int x, int y, int paint, int border) {
    return {StripOperation::Kind::fill, x, y, 0, 0, 0, paint, border};
}
constexpr StripOperation filledBox(int x1, int y1, int x2, int y2, int colour) {
    return {StripOperation::Kind::filledBox, x1, y1, x2, y2, 0, colour, 0};
}

inline constexpr int lit = console::colour::lightCyan;
inline constexpr int dark = console::colour::black;

// Nine moons centred on y 75, new moon to new moon.  Lit discs are outlined and filled; black
// circles and fills carve crescents and gibbous shapes out of them and black boxes remove the
// unlit outlines, so the order matters.
inline constexpr std::array<StripOperation, 37> phaseStrip = {{
    // New moon sliver at the left edge.
    circleAt(-20, 75, 24, lit),
    lineFrom(0, 69, 0, 83, lit),
    fillAt(1, 76, lit, lit),
    // Waxing crescent.
    circleAt(80, 75, 24, lit),
    lineFrom(90, 60, 90, 90, lit),
    fillAt(93, 75, lit, lit),
    circleAt(32, 75, 60, dark),
    fillAt(90, 75, dark, dark),
    // First quarter.
    circleAt(160, 75, 24, lit),
    lineFrom(160, 57, 160, 93, lit),
    fillAt(170, 75, lit, lit),
    // Waxing gibbous.
    circleAt(240, 75, 24, lit),
    lineFrom(230, 60, 230, 90, lit),
    fillAt(233, 75, lit, lit),
    circleAt(175, 75, 60, dark),
    fillAt(233, 75, dark, dark),
    // Full moon.
    circleAt(320, 75, 24, lit),
    fillAt(310, 75, lit, lit),
    // Waning gibbous.
    circleAt(400, 75, 24, lit),
    fillAt(407, 75, lit, lit),
    circleAt(465, 75, 60, dark),
    fillAt(408, 75, dark, dark),
    // Last quarter.
    circleAt(480, 75, 24, lit),
    fillAt(475, 74, lit, lit),
    // Waning crescent.
    circleAt(560, 75, 24, lit),
    lineFrom(550, 60, 550, 90, lit),
    fillAt(547, 75, lit, lit),
    circleAt(608, 75, 60, dark),
    fillAt(550, 75, dark, dark),
    // The unlit outlines.
    filledBox(55, 55, 89, 95, dark),
    filledBox(135, 55, 159, 95, dark),
    filledBox(216, 60, 229, 90, dark),
    filledBox(481, 55, 505, 95, dark),
    filledBox(551, 50, 585, 95, dark),
    // New moon sliver at the right edge.
    circleAt(659, 75, 24, lit),
    lineFrom(639, 69, 639, 83, lit),
    fillAt(637, 75, lit, lit),
}};

// In the texts below code 26 is the right arrow, 16 and 17 the right- and left-pointing
// triangles; the letter O stands for a zero on the scale.

inline constexpr std::array<console::PlacedText, 5> scaleNumbers = {{
    {8, 1, "O\x1a"},
    {8, 73, "29.5306\x1a"},
    {8, 17, "7.38265\x1a"},
    {8, 37, "14.7653\x1a"},
    {8, 55, "22.14796\x1a"},
}};

// Read downwards they give the day numbers 00, 05, 10, 15, 20, 25 and 29.
inline constexpr std::array<console::PlacedText, 6> scaleLabels = {{
    {11, 1, "O"},
    {12, 1, "O"},
    {11, 79, "2"},
    {12, 79, "9"},
    {11, 15, "O            1            1            2            2"},
    {12, 15, "5            O            5            O            5"},
}};

inline constexpr std::array<console::PlacedText, 13> phaseNamesAndAdvice = {{
    {3, 1, "New Moon"},
    {3, 18, "1st Qtr"},
    {3, 72, "New Moon"},
    {3, 57, "3nd Qtr"},
    {3, 36, "Full Moon"},
    {8, 7, "Waxing\x1a"},
    {8, 27, "Waxing\x1a"},
    {8, 47, "Waning\x1a"},
    {8, 65, "Waning\x1a"},
    {9, 3, "\x10       Plant above ground crops    \x11"},
    {9, 42, "\x10      Plant below ground crops     \x11"},
    {10, 3, "\x10    Outer seeds   \x11\x10  Inner seeds  \x11"},
    {10, 42, "\x10 Radishes, Potatoes, Onions, etc.  \x11"},
}};

struct PictureLabel {
    int colour = 0;
    int row = 0;
    int col = 0;
    std::string_view text;
};

// Around the Earth: the Moon's places at full, first quarter, last quarter and new, with
// arrows; SUN reads downwards in column 80.
inline constexpr std::array<PictureLabel, 14> pictureLabels = {{
    {console::colour::lightBlue, 19, 50, "EARTH"},
    {console::colour::lightGrey, 18, 37, "FULL"},
    {console::colour::lightGrey, 20, 37, "Moon"},
    {console::colour::lightGrey, 19, 39, "\x19"},
    {console::colour::lightGrey, 17, 49, "1ST QTR"},
    {console::colour::lightGrey, 16, 52, "\x1b"},
    {console::colour::lightGrey, 22, 49, "3RD QTR"},
    {console::colour::lightGrey, 23, 52, "\x1a"},
    {console::colour::lightGrey, 18, 68, "NEW"},
    {console::colour::lightGrey, 20, 68, "Moon"},
    {console::colour::lightGrey, 19, 67, "\x18"},
    {console::colour::yellow, 18, 79, " S"},
    {console::colour::yellow, 19, 79, " U"},
    {console::colour::yellow, 20, 79, " N"},
}};

// The phase strip picture each run of whole moon days is framed on.
struct HighlightBand {
    int lastMoonDay = 0;
    PixelBox box;
};

inline constexpr std::array<HighlightBand, 9> highlightBands = {{
    {2, {0, 52, 30, 98}},
    {6, {70, 52, 120, 98}},
    {10, {150, 52, 195, 98}},
    {13, {220, 52, 270, 98}},
    {16, {290, 52, 350, 98}},
    {20, {370, 52, 420, 98}},
    {23, {450, 52, 500, 98}},
    {26, {530, 52, 580, 98}},
    {29, {610, 52, 639, 98}},
}};

}  // namespace tidewell::chart_tables
