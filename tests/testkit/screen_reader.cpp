// SPDX-License-Identifier: MIT
#include "testkit/screen_reader.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "console/font.hpp"

namespace testkit {

namespace {

using console::cellHeightPx;
using console::cellWidthPx;
using Bitmap = std::array<std::uint8_t, cellHeightPx>;

// Glyph bitmap -> code.  Codes with the same glyph (0, 32 and 255 are all blank) read as the
// printable ASCII character when there is one, else as the lowest code.
const std::map<Bitmap, std::uint8_t>& codesByBitmap() {
    // Built on the first call and kept, so later calls only look up.
    static const std::map<Bitmap, std::uint8_t> codes = [] {
        std::map<Bitmap, std::uint8_t> byBitmap;
        auto add = [&byBitmap](int code) {
            const auto ink = console::glyph(static_cast<std::uint8_t>(code));
            Bitmap bitmap{};
            std::copy(ink.begin(), ink.end(), bitmap.begin());
            // emplace leaves an existing entry alone, so the first code added for a bitmap wins.
            // That makes the order of the two loops below the rule of precedence.
            byBitmap.emplace(bitmap, static_cast<std::uint8_t>(code));
        };
        // Space goes in before codes 0 and 255, so a cell without ink reads as 32.
        for (int code = ' '; code <= '~'; ++code) {
            add(code);
        }
        for (int code = 0; code < 256; ++code) {
            add(code);
        }
        return byBitmap;
    }();
    return codes;
}

// Rows and columns count from 1, as in the drawing functions.
bool validCell(int row, int col) {
    return row >= 1 && row <= console::textRows && col >= 1 && col <= console::textCols;
}

// Turns a 1-based cell and an offset inside it into a page position: with 8 by 14 cells, offset
// (7, 13) in cell (2, 2) is pixel (15, 27). The caller checks the cell first.
std::uint8_t pixelOf(const console::Page& page, int row, int col, int x, int y) {
    return page.at((col - 1) * cellWidthPx + x, (row - 1) * cellHeightPx + y);
}

}  // namespace

int cellColour(const console::Page& page, int row, int col) {
    if (!validCell(row, col)) {
        return -1;
    }
    // 0 means no ink met yet, so a cell without ink returns 0.
    int colour = 0;
    for (int y = 0; y < cellHeightPx; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            const int pixel = pixelOf(page, row, col, x, y);
            if (pixel == 0 || pixel == colour) {
                continue;
            }
            // The pixel is ink of another colour than the one already found, so the cell has no
            // single colour.
            if (colour != 0) {
                return -1;
            }
            colour = pixel;
        }
    }
    return colour;
}

std::optional<std::uint8_t> readCell(const console::Page& page, int row, int col) {
    // Also turns away cells off the screen, for which cellColour gives -1, so the loops below stay
    // within the page.
    if (cellColour(page, row, col) < 0) {
        return std::nullopt;
    }
    Bitmap bitmap{};
    for (int y = 0; y < cellHeightPx; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            if (pixelOf(page, row, col, x, y) != 0) {
                // The leftmost pixel is the highest bit, as in the font's rows: x = 0 sets 0x80
                // and x = 7 sets 0x01.
                bitmap[y] |= static_cast<std::uint8_t>(0x80 >> x);
            }
        }
    }
    const auto& codes = codesByBitmap();
    const auto found = codes.find(bitmap);
    // Ink of one colour that has no glyph's shape, such as a piece of a drawing.
    if (found == codes.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string readRow(const console::Page& page, int row, int firstCol, int lastCol) {
    std::string text;
    for (int col = firstCol; col <= lastCol; ++col) {
        const auto code = readCell(page, row, col);
        text += code ? static_cast<char>(*code) : '?';
    }
    return text;
}

std::string readRowTrimmed(const console::Page& page, int row, int firstCol, int lastCol) {
    std::string text = readRow(page, row, firstCol, lastCol);
    // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool everyGlyphPixel(int row, int col, std::uint8_t code, const GlyphPixelCheck& holds) {
    const auto ink = console::glyph(code);
    for (int y = 0; y < cellHeightPx; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            const bool isInk = (ink[y] & (0x80 >> x)) != 0;
            // Stops at the first pixel that fails. The position is worked out without a range
            // check, so row and col must name a cell on the screen.
            if (!holds((col - 1) * cellWidthPx + x, (row - 1) * cellHeightPx + y, isInk)) {
                return false;
            }
        }
    }
    return true;
}

bool cellShowsGlyph(const console::Page& page, int row, int col, std::uint8_t code, int colour,
                    const PixelFilter& leaveOut) {
    return everyGlyphPixel(row, col, code, [&](int xPx, int yPx, bool ink) {
        // An empty filter tests false and leaves nothing out. A pixel the filter names passes
        // before the page is looked at.
        return (leaveOut && leaveOut(xPx, yPx)) || page.at(xPx, yPx) == (ink ? colour : 0);
    });
}

}  // namespace testkit
