// SPDX-License-Identifier: MIT
#include "console/enlarged_text.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "console/font.hpp"
#include "console/page.hpp"

namespace console {

namespace {

// The text is copied into a buffer of this size: at most 63 characters and a closing zero.
constexpr std::size_t textBufferSize = 64;
constexpr int transparentBackground = 255;

// Only the low byte counts, and it is taken as 1 to 8 with 0 standing for 8.
int normalisedScale(std::int16_t scale) {
    const auto lowByte = static_cast<std::uint8_t>(scale);
    return static_cast<std::uint8_t>(lowByte - 1) % 8 + 1;
}

struct CellColours {
    std::uint8_t ink = 0;
    std::optional<std::uint8_t> background;  // nullopt: background pixels stay as they are
};

CellColours cellColours(std::int16_t colour) {
    const auto bits = static_cast<std::uint16_t>(colour);
    const int lowByte = bits & 0xFF;
    const int highByte = bits >> 8;
    CellColours colours;
    colours.ink = static_cast<std::uint8_t>(lowByte % 16);
    if (highByte != transparentBackground) {
        colours.background = static_cast<std::uint8_t>(highByte % 16);
    }
    return colours;
}

// Screen readers and copied text get the enlarged characters as the text they are.
void keepAsText(console::Page& page, int x, int y, std::string_view text, int s,
                std::uint8_t colour) {
    const int row = (y + cellHeightPx * s / 2) / cellHeightPx + 1;
    const int firstCol = (x + cellWidthPx * s / 2) / cellWidthPx + 1;
    if (row < 1 || row > textRows || firstCol < 1) {
        return;
    }
    for (std::size_t i = 0; i < text.size() && firstCol + static_cast<int>(i) <= textCols; ++i) {
        page.printedAt(row, firstCol + static_cast<int>(i)) =
            PrintedCell{static_cast<std::uint8_t>(text[i]), colour, static_cast<std::uint8_t>(s),
                        static_cast<std::int16_t>(x + cellWidthPx * s * static_cast<int>(i)),
                        static_cast<std::int16_t>(y)};
    }
}

}  // namespace

void drawEnlargedText(console::Console& console, std::int16_t x, std::int16_t y,
                      std::string_view text, std::int16_t colour, std::int16_t scale) {
    if (text.empty()) {
        return;
    }
    std::array<char, textBufferSize> buffer{};
    const std::size_t copied = text.size() % textBufferSize;
    std::copy_n(text.begin(), copied, buffer.begin());
    buffer[copied] = '\0';
    const std::size_t length = std::strlen(buffer.data());

    const int s = normalisedScale(scale);
    const CellColours colours = cellColours(colour);
    const int cellWidthPx = console::cellWidthPx * s;
    const int cellHeightPx = console::cellHeightPx * s;

    // Clip the whole run of cells to the screen once; the loops below stay inside it.
    const int leftPx = std::max(0, static_cast<int>(x));
    const int rightPx =
        std::min(console::screenWidthPx - 1, x + cellWidthPx * static_cast<int>(length) - 1);
    const int topPx = std::max(0, static_cast<int>(y));
    const int bottomPx = std::min(console::screenHeightPx - 1, y + cellHeightPx - 1);

    // Every pixel goes through the console's own pixel path, so the clip rectangle and the
    // colour check hold for this text as for every other drawing.
    for (int yPx = topPx; yPx <= bottomPx; ++yPx) {
        const int fontRow = (yPx - y) / s;
        for (int xPx = leftPx; xPx <= rightPx; ++xPx) {
            const int offsetPx = xPx - x;
            const auto code = static_cast<std::uint8_t>(buffer[offsetPx / cellWidthPx]);
            const int bit = offsetPx % cellWidthPx / s;
            const bool ink = (console::glyph(code)[fontRow] & (0x80 >> bit)) != 0;
            if (ink) {
                console.setPixel(xPx, yPx, colours.ink);
            } else if (colours.background) {
                console.setPixel(xPx, yPx, *colours.background);
            }
        }
    }
    keepAsText(console.activePage(), x, y, std::string_view(buffer.data(), length), s, colours.ink);
}

}  // namespace console
