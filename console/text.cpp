#include "console/text.hpp"

#include <algorithm>

#include "console/font.hpp"
#include "console/lines_boxes.hpp"

namespace console {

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
            pixel[x] = (ink[y] & (0x80 >> x)) != 0 ? colourIndex : 0;
        }
    }
}

void scrollUpOneRow(Page& page) {
    constexpr int rowPixels = screenWidthPx * cellHeightPx;
    // The 350 pixel lines are exactly 25 text rows, so every line moves up by one whole row.
    std::copy(page.pixels.begin() + rowPixels, page.pixels.end(), page.pixels.begin());
    std::fill(page.pixels.end() - rowPixels, page.pixels.end(), std::uint8_t{0});
}

}  // namespace console
