// SPDX-License-Identifier: MIT
#include "console/text.hpp"

#include <algorithm>

#include "console/font.hpp"
#include "console/lines_boxes.hpp"

namespace console {

namespace {

std::uint8_t cellPixel(std::uint8_t inkRow, int x, std::uint8_t colour) {
    return (inkRow & (0x80 >> x)) != 0 ? colour : 0;
}

// Whether the page still shows the character printed in the cell, where its glyph was drawn:
// at least two thirds of the glyph's ink on the page in its colour, and not every other pixel
// of the glyph in that colour too.  A line drawn through or along the glyph, such as a frame
// under a title, leaves the character readable.
bool showsPrinted(const Page& page, const PrintedCell& printed) {
    const auto ink = glyph(printed.code);
    const int scale = std::max(1, static_cast<int>(printed.scale));
    const int left = std::max(0, static_cast<int>(printed.xPx));
    const int right = std::min(screenWidthPx, printed.xPx + cellWidthPx * scale);
    const int top = std::max(0, static_cast<int>(printed.yPx));
    const int bottom = std::min(screenHeightPx, printed.yPx + cellHeightPx * scale);
    int inkPx = 0;
    int lostInkPx = 0;
    bool standsOut = false;
    for (int yPx = top; yPx < bottom; ++yPx) {
        const std::uint8_t inkRow = ink[(yPx - printed.yPx) / scale];
        for (int xPx = left; xPx < right; ++xPx) {
            const bool inColour = page.at(xPx, yPx) == printed.colour;
            if (cellPixel(inkRow, (xPx - printed.xPx) / scale, 1) != 0) {
                ++inkPx;
                lostInkPx += inColour ? 0 : 1;
            } else {
                standsOut = standsOut || !inColour;
            }
        }
    }
    return standsOut && inkPx > 0 && lostInkPx * 3 <= inkPx;
}

}  // namespace

void drawCharacterCell(Page& page, int row, int col, std::uint8_t code, int colour) {
    if (row < 1 || row > textRows || col < 1 || col > textCols) {
        return;
    }
    const auto ink = glyph(code);
    const std::uint8_t colourIndex = colourAttribute(colour);
    const int leftPx = (col - 1) * cellWidthPx;
    const int topPx = (row - 1) * cellHeightPx;
    for (int y = 0; y < cellHeightPx; ++y) {
        std::uint8_t* pixel = &page.at(leftPx, topPx + y);
        for (int x = 0; x < cellWidthPx; ++x) {
            pixel[x] = cellPixel(ink[y], x, colourIndex);
        }
    }
    page.printedAt(row, col) = PrintedCell{code, colourIndex, 1, static_cast<std::int16_t>(leftPx),
                                           static_cast<std::int16_t>(topPx)};
}

void scrollUpOneRow(Page& page) {
    constexpr int rowPixels = screenWidthPx * cellHeightPx;
    // The 350 pixel lines are exactly 25 text rows, so every line moves up by one whole row.
    std::copy(page.pixels.begin() + rowPixels, page.pixels.end(), page.pixels.begin());
    std::fill(page.pixels.end() - rowPixels, page.pixels.end(), std::uint8_t{0});
    std::copy(page.printed.begin() + textCols, page.printed.end(), page.printed.begin());
    std::fill(page.printed.end() - textCols, page.printed.end(), PrintedCell{});
    for (PrintedCell& cell : page.printed) {
        cell.yPx = static_cast<std::int16_t>(cell.yPx - cellHeightPx);
    }
}

std::string textRow(const Page& page, int row) {
    std::string text(textCols, ' ');
    for (int col = 1; col <= textCols; ++col) {
        const PrintedCell& printed = page.printedAt(row, col);
        if (printed.colour != 0 && showsPrinted(page, printed)) {
            text[col - 1] = static_cast<char>(printed.code);
        }
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace console
