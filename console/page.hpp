// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace console {

inline constexpr int screenWidthPx = 640;
inline constexpr int screenHeightPx = 350;
inline constexpr int textRows = 25;
inline constexpr int textCols = 80;
inline constexpr int cellWidthPx = 8;
inline constexpr int cellHeightPx = 14;
inline constexpr int pageCount = 2;

// The character last printed in a text cell, in its colour, and where its glyph is: at the
// cell's own top-left pixel for text printed in the grid; enlarged text (enlarged_text.hpp)
// keeps its characters one cell after another in the text row it covers, each with the
// top-left pixel and the magnification of its glyph.  Colour 0 marks a cell that holds no
// printed character: ink of colour 0 shows nothing.
struct PrintedCell {
    std::uint8_t code = ' ';
    std::uint8_t colour = 0;
    std::uint8_t scale = 1;
    std::int16_t xPx = 0;
    std::int16_t yPx = 0;
    bool operator==(const PrintedCell&) const = default;
};

// One display page: a colour attribute (0-15) per pixel, row-major from the top left, and
// beside it the character printed in each text cell, row-major from row 1, column 1, so that
// the page can be read as text (textRow in text.hpp).
struct Page {
    std::array<std::uint8_t, screenWidthPx * screenHeightPx> pixels{};
    std::array<PrintedCell, textRows * textCols> printed{};

    std::uint8_t at(int xPx, int yPx) const { return pixels[yPx * screenWidthPx + xPx]; }
    std::uint8_t& at(int xPx, int yPx) { return pixels[yPx * screenWidthPx + xPx]; }
    PrintedCell& printedAt(int row, int col) { return printed[(row - 1) * textCols + col - 1]; }
    const PrintedCell& printedAt(int row, int col) const {
        return printed[(row - 1) * textCols + col - 1];
    }
    // Fills the page with colour 0; no cell holds a character any more.
    void clear() {
        pixels.fill(0);
        printed.fill(PrintedCell{});
    }
    // Pages are equal when they look the same: the printed characters follow from the pixels.
    bool operator==(const Page& other) const { return pixels == other.pixels; }
};

// A rectangle of page pixels: its top left pixel and its size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

inline constexpr PixelRect wholePage{0, 0, screenWidthPx, screenHeightPx};

// The smallest rectangle that holds every pixel in which the two pages differ; nullopt when
// they are equal.
std::optional<PixelRect> differingRect(const Page& before, const Page& after);
// Copies the pixels of the rectangle from one page to the other; what of it lies off the page is
// left out.
void copyRect(const Page& from, Page& to, const PixelRect& rect);

inline bool onScreen(int xPx, int yPx) {
    return xPx >= 0 && xPx < screenWidthPx && yPx >= 0 && yPx < screenHeightPx;
}

// A rectangle of pixels by its corners, both included: the clip rectangle graphics may touch
// (primitives clip to it once at the top and then loop without checks), or a box on a screen.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int xPx, int yPx) const {
        return xPx >= left && xPx <= right && yPx >= top && yPx <= bottom;
    }
    bool operator==(const PixelBox&) const = default;
};

inline constexpr PixelBox wholePageBox{0, 0, screenWidthPx - 1, screenHeightPx - 1};

}  // namespace console
